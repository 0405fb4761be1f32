/*
 * Moves a component through its life by flags: Refresh fires the callbacks for whatever has
 * changed, Retire ends it for good, and delayed calls are tweens with nothing to animate.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

// Each flag is set before its callback, so a callback that leads back here does not fire it twice.
void Component::Refresh() {
    if (!wired_ || retired_) return;
    if (!created_ && object_->IsActive()) {
        created_ = true;
        Shielded([&] { OnCreate(); });
    }
    // Worked out after OnCreate, which may itself have disabled or retired the component.
    const bool shouldRun = created_ && !retired_ && enabled_ && object_->IsActive();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_ && !started_) World::Current().AwaitStart(*this);
    Shielded([&] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    // A second call does nothing, and a component that was never created gets no OnDestroy.
    if (std::exchange(retired_, true)) return;
    if (std::exchange(running_, false)) Shielded([&] { OnDisable(); });
    if (created_) Shielded([&] { OnDestroy(); });
}

void Component::Run(Routine routine) {
    World::Current().AddRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
    ++routineEpoch_;
}

void Component::After(float seconds, std::function<void()> call) {
    Tween(*this, 0, {}, {.delay = seconds, .onComplete = std::move(call)});
}

void Component::AfterReal(float seconds, std::function<void()> call) {
    Tween(*this, 0, {}, {.delay = seconds, .realTime = true, .onComplete = std::move(call)});
}

void Component::TriggerLater(float seconds) {
    After(seconds, [this] { Trigger(); });
}

}  // namespace engine
