/*
 * Moves widgets in two ways: an arrival that a tween plays each time the object is enabled, and a
 * pulse worked out anew every frame. Both set the local scale, so on one object the later write
 * counts.
 */
#include "art/ui/entrance.h"

#include <cmath>

#include "art/ui/node.h"
#include "engine/scene/clock.h"

namespace art {
namespace {

using engine::Vec3;

class Entrance : public engine::Component {
public:
    Arrival from;

    void OnEnable() override {
        // Stops a run that was cut short, then takes the starting pose at once, so the widget does
        // not stand in its final place during the delay.
        engine::CancelTweens(*this);
        Pose(0);
        engine::Tween(*this, from.seconds, [this](float progress) { Pose(progress); },
                      {.ease = from.ease, .delay = from.delay, .realTime = true});
    }

private:
    /// An ease that overshoots takes `progress` past 1.
    void Pose(float progress) {
        // Halfway, an offset of 40 has shrunk to 20 and a scale of 0.8 has grown to 0.9, while the
        // opacity is already full.
        const float left = 1 - progress;
        Self().SetLocalPosition(Vec3(from.offset * left, 0));
        Self().SetLocalScale(Vec3(from.scale * left + progress, 1));
        Self().Require<engine::Widget>().opacity = engine::Clamp01(2 * progress);
    }
};

class Pulse : public engine::Component {
public:
    float amount = 0;
    float beatsPerSecond = 1;

    void OnUpdate() override {
        const double phase = 2 * engine::kPi * beatsPerSecond * engine::Time::RealSinceStart();
        Self().SetLocalScale(Vec3(1 + amount * static_cast<float>(std::sin(phase))));
    }
};

}  // namespace

void AddEntrance(engine::Object& widget, const Arrival& from) {
    // `Pose` needs a widget for the opacity.
    Ensure<engine::Widget>(widget);
    widget.Add<Entrance>().from = from;
}

void AddPulse(engine::Object& widget, float amount, float beatsPerSecond) {
    auto& pulse = widget.Add<Pulse>();
    pulse.amount = amount;
    pulse.beatsPerSecond = beatsPerSecond;
}

}  // namespace art
