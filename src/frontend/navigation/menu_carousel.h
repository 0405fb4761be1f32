#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"

/// Slides its object from page to page. A tournament in its knockouts opens on the finals page.
class MenuCarousel : public engine::Component {
public:
    /// The object's local position for each page.
    std::vector<engine::Vec3> positions;
    std::vector<engine::Ref<engine::Image>> buttons;
    int finalsPosition = 2;
    /// The other pages' buttons, then the current one's.
    std::array<engine::Color, 2> buttonColors;
    float speed = 10;
    int currentPosition = 0;

    void SlideCarousel(int newPos);

    void OnEnable() override;
    void OnUpdate() override;
};
