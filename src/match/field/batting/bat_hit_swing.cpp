/*
 * Carries a stroke from the press to the struck ball. BatSwing fixes the swing's length, height
 * and power, and ShotAnimation then moves this object, which holds the hit trigger, to the chosen
 * stroke's hit spot and plays the clip. While the swing lasts, OnTriggerStay passes a ball in play
 * to HitBall, which rates the contact and launches the ball once. KeepSwinging counts the swing
 * down and hands over to StopSwinging, which clears the swing state and the guides.
 */
#include <cmath>

#include "engine/base/random.h"
#include "frontend/pause/time_evolution.h"
#include "frontend/settings/settings_options.h"
#include "match/field/ball/ball_spin.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/batting/shot.h"
#include "match/field/batting/shot_guides.h"
#include "match/field/camera/camera_cricket.h"
#include "match/rules/match_referee.h"

using engine::Vec3;

namespace {

constexpr float kEdgeChance = 0.2f;
const Vec3 kEdgeDrift{-1, 0, 2};
constexpr float kHardHitSpeedSquared = 240;
constexpr float kHardHitTrailSeconds = 0.4f;
constexpr float kBesideBall = 0.2f;

}  // namespace

void BatHit::BatSwing(bool powerShot, float power) {
    currentPowerShot_ = powerShot;
    swingTime_ = shot::SwingSeconds(referee_->difficulty, batSwingLength, batterTiming, powerShot);
    // curShotError_ still holds the quality of the previous contact here; HitBall replaces it only
    // when this swing connects.
    shotHeight_ = shot::Height(curShotError_, power, powerShot);
    shotPower_ = powerMax * power * batterPower / 100;
    swinging = true;
    guides->HideStatCard();
    ShotAnimation(powerShot);
}

void BatHit::ShotAnimation(bool powerShot) {
    const auto stroke = shot::ChooseStroke(batShotAngle, leftHanded, referee_->isTutorialMode);
    if (!stroke) {
        // Out of the ball's reach and of the timing aid's.
        Self().SetPosition(hitSpots[0]->Position() - 100.f * engine::kUp);
        return;
    }
    const engine::Object& spot = *hitSpots.at(stroke->hitSpot);
    Self().SetPosition(spot.Position());
    Self().SetLocalScale(spot.LocalScale());
    trigger_->SetEnabled(true);

    Vec3 stance = model->Position();
    // Only x follows the ball, offset by 0.2 to a side that depends on the batting hand; the
    // figure keeps its own height and depth.
    stance.x = ball_->Self().Position().x + (leftHanded ? -kBesideBall : kBesideBall);
    model->SetPosition(stance);
    model->SetRotation(engine::AngleAxis(batShotAngle + 90 + stroke->yawOffset, engine::kUp));
    guides->HideRing();

    const std::string clip = stroke->Clip(powerShot);
    anims->SetSpeed(clip, powerShot ? stroke->slogSpeed : stroke->driveSpeed);
    anims->CrossFade(clip, 0.01f);
}

void BatHit::KeepSwinging() {
    if (swingTime_ <= 0)
        StopSwinging();
    else
        swingTime_ -= TimeEvolution::deltaTime;
}

void BatHit::StopSwinging() {
    swinging = currentlyTryingShot = haveAimed_ = false;
    triedShot = true;
    trigger_->SetEnabled(false);
    guides->EndShot();
    SetTimeScale(1);
}

void BatHit::OnTriggerStay(engine::Collider& other) {
    if (swinging && !hasHitBall && IsBall(other) && ballStatus->IsInPlay()) HitBall(*other.Body());
}

void BatHit::HitBall(engine::RigidBody& ball) {
    const Vec3 offset = ball.Self().Position() - Self().Position();
    curShotError_ = shot::Quality(glm::length(offset));

    auto timing = shot::Timing::Good;
    // Timing looks only along z, so too early and too late count alike. About one mistimed ball in
    // five becomes an edge.
    if (std::abs(offset.z) >= CalculateShotTiming())
        timing = engine::Random().Value() < kEdgeChance ? shot::Timing::Edge : shot::Timing::Bad;
    const Vec3 launch = shot::Launch({referee_->difficulty, timing, currentPowerShot_, curShotError_,
                                      shotPower_, shotHeight_, batterPower, batterConfidence, aimDir_});

    ball.Self().Translate({0, 0.2f, 0});
    ball.SetVelocity(timing == shot::Timing::Edge ? kEdgeDrift + launch : launch);
    auto& flight = ball.Self().Require<BallSpin>();
    flight.hasBounced = true;
    // A squared limit of 240 is about 15.5 units per second; the edge drift isn't counted.
    const bool isHard = engine::LengthSquared(launch) > kHardHitSpeedSquared;
    if (isHard) flight.Sparks(kHardHitTrailSeconds);
    if (!SettingsOptions::IsSettingActive("MuteSFX")) shotSounds[isHard ? 1 : 0]->Play();

    hasHitBall = true;
    ballStatus->state = BallState::Hit;
    if (referee_->practiceMode) secondsToNextBall_ = timeToResetAfterShot;
    camera->SwitchToAfterBowl();
    // Must follow the switch, which sets the view's own look target and would overwrite the ball.
    camera->lookT = ball.Self();
}
