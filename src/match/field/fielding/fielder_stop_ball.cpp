/*
 * Turns a touch of the ball into a catch, a drop or a gather. OnTriggerStay holds the ball still
 * and remembers it; OnUpdate acts on it once fieldingTime_ has passed reactionTime. A ball in
 * state Hit is caught or dropped, one in play in another state is gathered, and the result goes to
 * the referee and to this fielder's FielderRunTo. If the ball is no longer in play by then, it is
 * only put in his hands and hidden.
 */
#include "match/field/fielding/fielder_stop_ball.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "match/field/ball/ball_spin.h"
#include "match/field/camera/camera_cricket.h"
#include "match/field/fielding/fielder_run_to.h"
#include "match/field/fielding/pick_closest_fielder.h"
#include "match/rules/match_referee.h"

namespace {

constexpr float kDropChance = 0.1f;
constexpr float kDropPenaltySeconds = 5;
/// However soon a ball is stopped this far out, the throw takes its time.
constexpr float kDeepRadius = 25;
constexpr float kDeepSeconds = 2.45f;

}  // namespace

void FielderStopBall::Reset() {
    caughtBall_ = nullptr;
    fieldingTime_ = 0;
}

void FielderStopBall::OnTriggerStay(engine::Collider& other) {
    if (!IsBall(other) || !ballStatus->IsInPlay()) return;
    referee->camera->lookT = Self();
    other.Body()->SetVelocity(engine::Vec3{0});
    caughtBall_ = other.Self();
}

void FielderStopBall::OnUpdate() {
    if (!caughtBall_ || fieldingTime_ <= reactionTime) {
        // The clock runs for every ball in play, touched or not, because the referee is told the
        // time since release and not since the touch.
        if (ballStatus->IsInPlay()) fieldingTime_ += engine::Time::Delta();
        return;
    }
    engine::Object& ball = *caughtBall_;
    if (ballStatus->IsInPlay()) {
        referee->camera->lookT = Self();
        if (ballStatus->state != BallState::Hit)
            Gather(ball);
        else if (engine::Random().Value() < kDropChance)
            Drop(ball);
        else
            Catch(ball);
    }
    ball.Require<BallSpin>().DisableSparks();
    ball.SetPosition(catchPosition->Position());
    ShowBall(ball, false);
    Reset();
}

void FielderStopBall::Gather(const engine::Object& ball) {
    // Distance is measured from the world origin. At 30 units out, a ball stopped after 1.2 s is
    // reported as 2.45 s, one stopped after 3 s as 3 s.
    if (glm::length(ball.Position()) > kDeepRadius) fieldingTime_ = std::max(fieldingTime_, kDeepSeconds);
    referee->BallFielded(fieldingTime_, running->runSpeed);
    ballStatus->state = BallState::Dead;
    running->Disable();
}

void FielderStopBall::Drop(const engine::Object& ball) {
    // The referee is called while the state says bounced, and the ball goes dead only afterwards.
    ballStatus->state = BallState::HitBounced;
    referee->BallFielded(fieldingTime_ + kDropPenaltySeconds, running->runSpeed);
    ballStatus->state = BallState::Dead;
    running->DropCatch(ball.Position());
    referee->PlayCrowdNoise();
}

void FielderStopBall::Catch(const engine::Object& ball) {
    // This must come before SetGatherPoint: it disables the catcher, and the gathering order lifts
    // that again so that he joins the others.
    running->CatchBall(ball.Position());
    ballStatus->state = BallState::Dead;
    referee->WicketFall(WicketType::Caught, running->myCricketer);
    referee->fielderCaptain->SetGatherPoint(ball);
}
