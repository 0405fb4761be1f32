#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace engine {

class Object;

enum class Ease { Linear, OutQuad, OutCubic, OutBack, InOutSine, InOutCubic, InOutExpo, InOutCirc };

/// Maps progress from 0 to 1 through the ease; both ends are exact.
float Eased(Ease ease, float progress);

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    float delay = 0;
    /// Runs on while the game is paused or slowed.
    bool realTime = false;
    std::function<void()> onComplete;
};

/// Calls `apply` once a frame with the eased progress, the last time with exactly 1. Ends with `owner`.
void Tween(Entity& owner, float seconds, std::function<void(float)> apply, TweenOptions options = {});

/// From wherever the object is when the delay ends. The object owns the tween.
void TweenLocalPosition(Object& object, Vec3 target, float seconds, TweenOptions options = {});
void TweenLocalScale(Object& object, Vec3 target, float seconds, TweenOptions options = {});
/// Shifts the object by `offset` at once, then brings it back.
void TweenFromOffset(Object& object, Vec3 offset, float seconds, TweenOptions options = {});

/// Drops the owner's tweens and delayed calls where they stand, without completing them.
void CancelTweens(const Entity& owner);

}  // namespace engine
