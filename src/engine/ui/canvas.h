#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// A layer of widgets over the whole window: at least 1280 by 720 units, and wider or higher where the
/// window's shape differs. One inside another is a layer of its own, shown while its object is active.
class Canvas : public WidgetPart {
public:
    static constexpr float kLeastWidth = 1280;
    static constexpr float kLeastHeight = 720;

    explicit Canvas(int order = 0) : WidgetPart(Role::Canvas), sortOrder(order) {}

    /// Higher is in front. Of two equals, the one shown later is.
    int sortOrder;

    static float PixelsPerUnit(PixelSize window);
    /// In units, for the present window.
    static Vec2 Size();
    /// The local position that puts a widget centred on the canvas at this window pixel.
    static Vec3 PositionAt(Vec2 windowPixel);
    /// From the back to the front.
    static std::vector<Canvas*> Shown();

    void OnEnable() override;
};

}  // namespace engine
