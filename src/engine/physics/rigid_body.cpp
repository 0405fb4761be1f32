/*
 * Gathers what the game asks of a body until the solver takes it up in the next step. Forces add
 * up as acceleration and torques as they are, while impulses change the velocity at once; a push
 * also wakes the body, since the solver does not move a sleeping one.
 */
#include "engine/physics/rigid_body.h"

#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace engine {
namespace {
float& stepSeconds = PerRun(Physics::kDefaultStep);
}

void RigidBody::SetVelocity(Vec3 velocity) {
    velocity_ = velocity;
    // Stopping a body that already sleeps leaves it asleep.
    if (velocity != Vec3{0}) Wake();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    angularVelocity_ = velocity;
    if (velocity != Vec3{0}) Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (force == Vec3{0}) return;
    switch (mode) {
        case ForceMode::Force: acceleration_ += force / mass; break;
        case ForceMode::Acceleration: acceleration_ += force; break;
        case ForceMode::Impulse: velocity_ += force / mass; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
    Wake();
}

void RigidBody::AddTorque(Vec3 torque) {
    torque_ += torque;
    Wake();
}

void RigidBody::AddExplosionImpulse(float strength, Vec3 centre, float radius) {
    constexpr float kTumblePerSpeed = 2.5f;
    const Vec3 offset = Self().Position() - centre;
    const Vec3 away = Normalized(offset) == Vec3{0} ? kUp : Normalized(offset);
    // Strength 10 on mass 2 at a quarter of the radius gives 5 * 0.75 = 3.75.
    const float speed = strength / mass * Clamp01(1 - glm::length(offset) / radius);
    AddForce(away * speed, ForceMode::VelocityChange);
    angularVelocity_ += glm::cross(kUp, away) * speed * kTumblePerSpeed;
}

void RigidBody::Sleep() {
    velocity_ = angularVelocity_ = acceleration_ = torque_ = Vec3{0};
    sleeping_ = true;
}

float Physics::Step() {
    return stepSeconds;
}

void Physics::SetStep(float seconds) {
    stepSeconds = seconds;
}

}  // namespace engine
