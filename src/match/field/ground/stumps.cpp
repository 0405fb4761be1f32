/*
 * Knocks a set of stumps down and stands it up again. A bail entering the trigger volume calls the
 * parent, which kills the ball, reports the wicket and then scatters the pieces. Resetting the
 * parent re-arms it and restores the poses saved at creation. The stump camera works apart from
 * this, on its own countdown.
 */
#include "match/field/ground/stumps.h"

#include "engine/scene/clock.h"
#include "frontend/settings/settings_options.h"
#include "match/rules/match_referee.h"

using engine::Vec3;

void StumpsReset::OnCreate() {
    for (const auto& piece : stumps) {
        const engine::Object& object = piece->Self();
        poses_.push_back({object.Position(), object.Rotation(), object.LocalScale()});
        piece->Sleep();
    }
}

void StumpsReset::Reset() {
    // Poses are matched to pieces by index, so `stumps` must not grow or be reordered after
    // `OnCreate`.
    for (size_t i = 0; i < stumps.size(); ++i) {
        engine::Object& object = stumps[i]->Self();
        object.SetPosition(poses_[i].position);
        object.SetRotation(poses_[i].rotation);
        object.SetLocalScale(poses_[i].scale);
        stumps[i]->SetVelocity(Vec3{0});
        stumps[i]->SetAngularVelocity(Vec3{0});
        stumps[i]->Sleep();
    }
}

void StumpsReset::Explode(const engine::RigidBody& ball) {
    constexpr float kImpulse = 100;
    constexpr float kRadius = 20;
    for (const auto& piece : stumps) {
        piece->Wake();
        piece->AddExplosionImpulse(kImpulse, ball.Self().Position(), kRadius);
    }
}

void StumpsParent::Trigger() {
    if (!referee || hasTriggedThisBall_) return;
    // These returns leave the flag clear, so a later touch during the same ball can still count.
    if (ballStatus->state == BallState::Bowling || ballStatus->state == BallState::Dead) return;
    // Set before the referee is told, so a second bail cannot report another wicket.
    hasTriggedThisBall_ = true;

    auto& ball = referee->currentBall->Require<engine::RigidBody>();
    ball.SetVelocity(Vec3{0});
    ballStatus->state = BallState::Dead;
    referee->WicketFall(WicketType::Bowled, nullptr);
    reset->Explode(ball);
    if (sfx && !SettingsOptions::IsSettingActive("MuteSFX")) sfx->Play();
}

void StumpsParent::Reset() {
    hasTriggedThisBall_ = false;
    reset->Reset();
}

void StumpsBowled::OnTriggerEnter(engine::Collider& other) {
    for (const auto& bail : bails) {
        if (bail == &other) stumps->Trigger();
    }
}

void StumpCamSlowMo::Reset() {
    slowMoCamera->Self().SetActive(false);
    secondsLeft_ = 0;
}

void StumpCamSlowMo::OnTriggerEnter(engine::Collider& other) {
    if (!IsBall(other)) return;
    slowMoCamera->Self().SetActive(true);
    secondsLeft_ = slowMoTime;
}

void StumpCamSlowMo::OnUpdate() {
    // With no time left this hides the camera on every update, so one switched on from elsewhere
    // would not stay on.
    if (secondsLeft_ > 0)
        secondsLeft_ -= engine::Time::Delta();
    else
        Reset();
}
