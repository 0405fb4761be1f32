/*
 * Times the ball while it is in play and reports it as fielded once it has rested long enough or
 * play has lasted too long. Marking it dead makes the next update clear both timers.
 */
#include "match/field/ball/unreached_ball.h"

#include "engine/scene/clock.h"
#include "match/rules/match_referee.h"

namespace {

constexpr float kRestingSpeed = 0.5f;
constexpr float kRestSeconds = 1;
/// For a ball that never settles.
constexpr float kLongestPlaySeconds = 14;

}  // namespace

void UnreachedBall::OnUpdate() {
    if (!ballStatus->IsInPlay()) {
        secondsInPlay_ = secondsAtRest_ = 0;
        return;
    }
    const float delta = engine::Time::Delta();
    secondsInPlay_ += delta;
    // One faster frame restarts the count, so a brief slow moment does not end play.
    secondsAtRest_ = glm::length(ball->Velocity()) < kRestingSpeed ? secondsAtRest_ + delta : 0;
    if (secondsAtRest_ < kRestSeconds && secondsInPlay_ < kLongestPlaySeconds) return;

    referee->BallFielded(secondsInPlay_, fielderSpeed);
    ballStatus->state = BallState::Dead;
}
