/*
 * Keeps a list's scroll position and moves it by drags, flings and wheel turns. A press calls
 * Catch, then Drag, then Release, after which OnUpdate carries the velocity on as a fling.
 * ScrollTo takes any offset and leaves it to SetRange to bring it within the content.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr float kFrictionPerSecond = 3.5f;
constexpr float kGlidePerSecond = 22;
constexpr float kRestSpeed = 12;      // units a second
constexpr float kAimableSpeed = 150;  // units a second
constexpr float kVelocitySmoothing = 0.4f;

}  // namespace

void ScrollView::ScrollTo(float offset) {
    offset_ = offset;
    velocity_ = lag_ = 0;
}

void ScrollView::Reveal(Object& descendant) {
    toReveal_ = descendant;
}

Object* ScrollView::TakeRevealRequest() {
    return std::exchange(toReveal_, nullptr).Get();
}

void ScrollView::Drag(float units) {
    offset_ = std::clamp(offset_ + units, 0.f, range_);
    // Eases towards this frame's speed, so one uneven frame does not decide the fling: from rest,
    // 10 units in 0.02 seconds are 500 a second and give 200.
    if (Time::RealDelta() > 0) velocity_ = Lerp(velocity_, units / Time::RealDelta(), kVelocitySmoothing);
}

void ScrollView::Release() {
    flung_ = true;
}

bool ScrollView::Catch() {
    flung_ = false;
    return std::abs(std::exchange(velocity_, 0)) > kAimableSpeed;
}

void ScrollView::Wheel(float notches) {
    const float target = std::clamp(offset_ - notches * kUnitsPerNotch, 0.f, range_);
    // The lag takes up the whole jump, so offset minus lag starts where it was.
    lag_ += target - offset_;
    offset_ = target;
    velocity_ = 0;
}

void ScrollView::SetRange(float range) {
    range_ = std::max(range, 0.f);
    offset_ = std::clamp(offset_, 0.f, range_);
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    lag_ = std::abs(lag_) < 1 ? 0 : lag_ * std::exp(-kGlidePerSecond * seconds);
    if (!flung_ || velocity_ == 0) return;

    const float free = offset_ + velocity_ * seconds;
    offset_ = std::clamp(free, 0.f, range_);
    // Exponential decay slows a fling equally at any frame rate.
    velocity_ *= std::exp(-kFrictionPerSecond * seconds);
    if (offset_ != free || std::abs(velocity_) < kRestSpeed) velocity_ = 0;
}

}  // namespace engine
