/*
 * Steers the ball through a delivery, with hasBounced dividing the two halves. Until it is set,
 * each physics step turns the ball and pushes it sideways by its swing; afterwards only a stuck
 * ball is helped along. Reset must come before each delivery, as nothing else here clears the
 * flag.
 */
#include "match/field/ball/ball_spin.h"

using engine::ForceMode;

namespace {

constexpr float kForwardImpulse = 150;
constexpr float kSunkenHeight = -0.4f;

}  // namespace

void BallSpin::Reset(float newSpin, float newSwing) {
    spin = newSpin;
    swing = newSwing;
    hasBounced = false;
    trail->time = 0;
}

void BallSpin::Spin() {
    // Also keeps a struck ball from getting the kick, since the bat sets the same flag.
    if (hasBounced) return;
    body_->AddForce({spin, 0, kForwardImpulse}, ForceMode::Impulse);
    hasBounced = true;
}

void BallSpin::Sparks(float trailSeconds) {
    trail->SetEnabled(true);
    trail->time = trailSeconds;
}

void BallSpin::Sparks(float trailSeconds, const engine::Material& material) {
    Sparks(trailSeconds);
    trail->material = material;
}

void BallSpin::OnPhysicsStep() {
    if (!hasBounced) {
        if (spin != 0) Self().Rotate(engine::Euler(Self().Forward() * (-2 * spin)));
        body_->AddForce({swing, 0, 0}, ForceMode::Acceleration);
    } else if (Self().Position().y < kSunkenHeight && engine::LengthSquared(body_->Velocity()) < 0.02f) {
        Self().Translate({0, 0.25f, 0});
        body_->AddForce({0, 0, kForwardImpulse}, ForceMode::Impulse);
    }
}

void ChangeBallColour::Change(int colorIndex) {
    if (colorIndex >= 0 && colorIndex < std::ssize(ballColours)) mesh->material = ballColours[colorIndex];
}

void ShowBall(engine::Object& ball, bool shown) {
    for (auto* renderer : ball.GetAllInChildren<engine::MeshRenderer>()) renderer->SetEnabled(shown);
}
