/*
 * Handles a button's clicks and eases its hover and press looks by the real time since they were
 * last updated.
 */
#include "engine/ui/button.h"

#include <cmath>

#include "engine/scene/clock.h"

namespace engine {

void Button::SetAction(std::function<void()> action) {
    onClick.Clear();
    if (action) onClick.Subscribe(*this, std::move(action));
}

void Button::Click() {
    if (!interactable) return;
    onAnyClick.Raise(*this);
    onClick.Raise();
}

void Button::Animate(bool hovered, bool pressed) {
    constexpr float kEaseRatePerSecond = 28;
    constexpr float kArrived = 0.02f;
    const auto seconds = static_cast<float>(Time::RealSinceStart() - animatedAt_);
    animatedAt_ = Time::RealSinceStart();
    // The exponential makes easing independent of the frame rate: a sixtieth of a second covers
    // about 37% of the way. It would never quite arrive, hence the snap.
    const auto ease = [step = 1 - std::exp(-kEaseRatePerSecond * seconds)](float& value, bool on) {
        value = Lerp<float>(value, on, step);
        if (std::abs(value - on) < kArrived) value = on;
    };
    ease(hover_, hovered && interactable);
    ease(sink_, pressed && interactable);
}

}  // namespace engine
