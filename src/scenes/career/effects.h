#pragma once

#include "art/ui/kit.h"

namespace scenes::career {

/// Slowly turning rays in the middle of `parent`, outside its flow.
art::Node<engine::Image> Sunburst(engine::Object& parent, float size, engine::Color color);

/// When triggered, chimes, pops `hero` into view and throws confetti from its own middle.
class Celebration : public engine::Component {
public:
    /// Optional.
    engine::Ref<engine::Object> hero;
    /// Thrown in place of coloured paper when it is set.
    std::string picture;
    int pieces = 40;
    float reach = 420;
    float seconds = 2;

    void Trigger() override;

private:
    engine::Ref<engine::Object> shower_;
};

/// When triggered, a pack swells, shakes and bursts, and the light behind it comes on.
class PackBurst : public engine::Component {
public:
    engine::Ref<engine::Object> pack;
    engine::Ref<engine::Widget> light;
    engine::Ref<Celebration> confetti;

    void Trigger() override;
};

}  // namespace scenes::career
