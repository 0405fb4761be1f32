/*
 * Reacts to the ball touching the ground and projects where it will come down. A contact can give
 * the ball its kick, advance the phase of play and leave a mark, in that order. Separately, each
 * update works out the landing point afresh from the ball's position and velocity and moves the
 * landing marker there.
 */
#include "match/field/ball/land_spots.h"

#include <cmath>

#include "engine/scene/clock.h"
#include "match/field/ball/ball_spin.h"
#include "match/rules/match_referee.h"

using engine::Vec3;

void LandSpots::CreateSpot(Vec3 position) {
    if (!spotObject) return;
    if (std::ssize(marks_) <= maxNumberOfShadowMarks) {
        marks_.push_back(spotObject->Copy());
        marks_.back()->SetActive(true);
    } else {
        // Reuses the oldest mark by moving it to the back, so the number of marks stops growing
        // and the order by age holds.
        marks_.push_back(marks_.front());
        marks_.pop_front();
    }
    marks_.back()->SetPosition(position);
}

std::optional<Vec3> LandSpots::PredictGroundHit(const engine::RigidBody& body, const engine::Object& ground) {
    const float gravity = glm::length(engine::Physics::Gravity());
    const float radius = body.Self().Require<engine::Collider>().shape.Radius();
    const Vec3 from = body.Self().Position();
    const Vec3 velocity = body.Velocity();
    const float groundHeight = ground.Position().y;

    // Seconds to the top of the flight, negative for a falling ball; the fall from there is added
    // below. With gravity 10, an upward speed of 5 and no height to lose, both are 0.5, so the
    // ball lands after 1 second.
    const float rise = velocity.y / gravity;
    const float fallSquared = rise * rise + 2 * (from.y + radius - groundHeight) / gravity;
    if (fallSquared < 0) return std::nullopt;
    const Vec3 landing = from + velocity * (rise + std::sqrt(fallSquared));
    return Vec3{landing.x, groundHeight + 0.1f, landing.z};
}

void LandSpots::OnCollisionEnter(engine::Collider& other) {
    if (!referee || !ballStatus || !IsBall(other)) return;
    if (ballStatus->state == BallState::Bowled) other.Self().Require<BallSpin>().Spin();
    if (ballStatus->state == BallState::Hit) ballStatus->state = BallState::HitBounced;
    // Tested after the phase has moved on, so the first bounce off the bat already counts as
    // HitBounced.
    if (!useState || ballStatus->state == state) CreateSpot(other.Self().Position());
}

void LandSpots::OnUpdate() {
    if (!landingZone) return;
    const engine::Object& ball = *referee->currentBall;
    if (ball.Position().y <= -20) return;

    if (const auto landing = PredictGroundHit(ball.Require<engine::RigidBody>(), Self()))
        landingZone->SetPosition(*landing);
    const float size = 0.7f * (Self().Position().y - ball.Position().y);
    landingZone->SetLocalScale(
        engine::Lerp(landingZone->LocalScale(), Vec3{size, 0, size}, 2 * engine::Time::Delta()));
}

void Pitch::OnUpdate() {
    // Nothing here turns the collider on again, so Enable has to be called before the next
    // delivery.
    if (ballStatus && ballStatus->IsStruck()) Disable();
}

void BallShadowFollow::OnUpdate() {
    const Vec3 above = ball->Position();
    Self().SetPosition({above.x, Self().Position().y, above.z});
}
