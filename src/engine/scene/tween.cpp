/*
 * Turns a target value and a duration into a function of eased progress and queues it with the
 * current `World`, which calls it as frames pass. The vector tweens share one helper that reads
 * and writes the object through member pointers.
 */
#include "engine/scene/tween.h"

#include <cmath>

#include "engine/scene/world.h"

namespace engine {
namespace {

/// Runs `easeIn` up to the middle and its mirror image from there.
float InOut(float t, float (*easeIn)(float)) {
    // With a cubic ease, 0.25 gives 0.5 cubed over 2, or 0.0625, and 0.75 gives 1 - 0.0625, or
    // 0.9375.
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

void TweenVector(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 target,
                 float seconds, TweenOptions options) {
    auto apply = [&object, get, set, target, from = std::optional<Vec3>()](float t) mutable {
        // `World::Advance` makes no call during the delay, so the start value is read at the first
        // call after it.
        if (!from) from = (object.*get)();
        (object.*set)(*from * (1 - t) + target * t);
    };
    Tween(object, seconds, apply, std::move(options));
}

}  // namespace

float Eased(Ease ease, float progress) {
    const float t = Clamp01(progress);
    // Not every curve meets its ends by itself: the exponential one would start at 2 to the power
    // -10, halved.
    if (t == 0 || t == 1) return t;
    const float left = 1 - t;
    constexpr float kOvershoot = 1.70158f;
    switch (ease) {
        case Ease::OutQuad: return 1 - left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        // The bracket turns negative near the end, which carries the result past 1: at 0.5 it is
        // about 1.088.
        case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InOutCubic: return InOut(t, [](float x) { return x * x * x; });
        case Ease::InOutExpo: return InOut(t, [](float x) { return std::exp2(10 * (x - 1)); });
        case Ease::InOutCirc: return InOut(t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case Ease::Linear: break;
    }
    return t;
}

void Tween(Entity& owner, float seconds, std::function<void(float)> apply, TweenOptions options) {
    World::Current().AddTween(owner, seconds, std::move(apply), std::move(options));
}

void TweenLocalPosition(Object& object, Vec3 target, float seconds, TweenOptions options) {
    TweenVector(object, &Object::LocalPosition, &Object::SetLocalPosition, target, seconds,
                std::move(options));
}

void TweenLocalScale(Object& object, Vec3 target, float seconds, TweenOptions options) {
    TweenVector(object, &Object::LocalScale, &Object::SetLocalScale, target, seconds, std::move(options));
}

void TweenFromOffset(Object& object, Vec3 offset, float seconds, TweenOptions options) {
    const Vec3 home = object.LocalPosition();
    object.SetLocalPosition(home + offset);
    TweenLocalPosition(object, home, seconds, std::move(options));
}

void CancelTweens(const Entity& owner) {
    World::Current().CancelTweens(owner);
}

}  // namespace engine
