/*
 * Carries out the orders given to one fielder: run somewhere, gather, stop, catch or drop. A
 * running order only stores a target and some flags; OnUpdate then waits out the reaction time,
 * moves him, keeps him facing the target and starts the arrival clip. While disabled_ is set
 * OnUpdate does nothing, and only Reset or StartGatherTo lifts it, so a fielder who has dealt with
 * the ball ignores further running orders.
 */
#include "match/field/fielding/fielder_run_to.h"

#include "engine/scene/clock.h"
#include "match/field/fielding/fielder_stop_ball.h"
#include "match/field/shirt.h"

using engine::Vec3;

namespace {

// Both limits are squared distances: 1.7 is about 1.3 units and 30 about 5.5. A runner halts 1
// unit from his target, so this one must stay above 1 or he would not go back to waiting.
constexpr float kArrivedSquared = 1.7f;
constexpr float kGatheredSquared = 30;

}  // namespace

void FielderRunTo::OnCreate() {
    // Taken before the early return, so that a figure without clips also has a place to go back
    // to.
    resetPosition_ = Self().Position();
    if (!anims) return;
    anims->SetSpeed("Running", 2);
    anims->SetSpeed("CatchCelebrate", 1.5f);
    anims->SetSpeed("CatchDrop", 1.5f);
}

void FielderRunTo::Reset(Vec3 facePosition, std::shared_ptr<Cricketer> cricketer) {
    Animate("Waiting", 0);
    isRunning = disabled_ = reactionGiven_ = false;
    Self().SetPosition(resetPosition_);
    myCricketer = std::move(cricketer);
    if (myCricketer) {
        LetterShirt(nameTag, nullptr, *myCricketer);
        LetterShirt(kitName, kitNumber, *myCricketer);
    }
    ResetRotationFaceBatter(facePosition);
    stopBall->Reset();
}

void FielderRunTo::ResetRotationFaceBatter(Vec3 facePosition) {
    Face(facePosition);
    Animate("Waiting");
}

void FielderRunTo::StartRunningTo(Vec3 position, bool gather) {
    runToPosition = position;
    isRunning = true;
    gather_ = gather;
    hasSetTrigger_ = false;
    if (!disabled_) Animate("Running");
    // Later orders for the same ball change the target but do not restart the wait.
    if (reactionGiven_) return;
    reactionGiven_ = true;
    reactionWaiting_ = stopBall->reactionTime;
}

void FielderRunTo::StartGatherTo(Vec3 position) {
    disabled_ = false;
    StartRunningTo(position, true);
}

void FielderRunTo::Disable() {
    Animate("Waiting", 0);
    disabled_ = true;
    isRunning = false;
}

void FielderRunTo::CatchBall(Vec3 ballPosition) {
    if (!disabled_) StopAt(ballPosition, "CatchCelebrate");
}

void FielderRunTo::OnUpdate() {
    if (!isRunning || disabled_) return;

    const float delta = engine::Time::Delta();
    if (reactionWaiting_ < 0) {
        const Vec3 from = Self().Position();
        // One unit short of the target, on his own side: running from x 0 to x 10 he heads for x
        // 9.
        const Vec3 withinReach = runToPosition - engine::Normalized(runToPosition - from);
        Self().SetPosition(engine::Flat(engine::MoveTowards(from, withinReach, runSpeed * delta)));
    } else {
        reactionWaiting_ -= delta;
    }
    Face(runToPosition);
    if (!hasSetTrigger_) AnimateArrival();
}

void FielderRunTo::Animate(std::string_view clip, float fadeSeconds) {
    if (anims) anims->CrossFade(clip, fadeSeconds);
}

void FielderRunTo::Face(Vec3 point) {
    // The point is taken at his own height, so he turns without leaning up or down.
    Self().LookAt({point.x, Self().Position().y, point.z});
}

void FielderRunTo::StopAt(Vec3 ballPosition, std::string_view clip) {
    Face(ballPosition);
    isRunning = false;
    disabled_ = true;
    Animate(clip, 0);
}

void FielderRunTo::AnimateArrival() {
    const float distanceSquared = engine::LengthSquared(runToPosition - Self().Position());
    // Gatherers start to celebrate while still running in, the others go back to waiting only at
    // the end.
    if (gather_) {
        if (distanceSquared >= kGatheredSquared) return;
        Animate("CatchCelebrate");
        if (!animator) return;
        animator->SetTrigger("Celebratorrr");
        gather_ = false;
    } else {
        if (distanceSquared >= kArrivedSquared || distanceSquared == 0) return;
        Animate("Waiting", 0);
        if (!animator) return;
        animator->SetBool("Running", false);
        animator->SetTrigger("Wait");
    }
    hasSetTrigger_ = true;
}
