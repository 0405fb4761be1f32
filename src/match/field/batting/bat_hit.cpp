/*
 * Runs the striker's bat through a delivery, for a person or the computer. Reset ties it to the
 * referee's current ball, loads the striker's skills and puts everything back in place; before the
 * first Reset, updates only count frames. Each update measures closeness, where smaller is nearer,
 * and uses it to decide what the bat may do: aim and build power, swing, or wait for the next
 * ball. On Amateur the same measure then slows time as the ball arrives.
 */
#include "match/field/batting/bat_hit.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "frontend/pause/time_evolution.h"
#include "match/field/batting/shot.h"
#include "match/field/batting/shot_guides.h"
#include "match/field/camera/camera_cricket.h"
#include "match/field/ground/touched_ground.h"
#include "match/rules/difficulty.h"
#include "match/rules/match_referee.h"
#include "match/rules/team_batting.h"

using engine::Input;
using engine::Vec3;
using Difficulty = Match::DifficultyMode;

namespace {

constexpr float kLeftHandersStep = 1.34f;
/// So that the tap which ended the last ball's banner does not swing at this one.
constexpr int kSettlingFrames = 10;
constexpr float kTutorialCloseness = 0.5f;
constexpr float kSlowMotionCloseness = 0.28f;
constexpr float kSlowMotionScale = 0.3f;
constexpr float kTutorialScale = 0.005f;

}  // namespace

void BatHit::OnCreate() {
    trigger_ = Self().Require<engine::Collider>();
    // Strokes move both the trigger and the model, so their resting places are kept here for Reset
    // and TakeGuard to return to.
    home_ = Self().Position();
    modelHome_ = model->LocalPosition();
    anims->CrossFade("Ready");
}

void BatHit::Reset(MatchReferee& referee) {
    referee_ = referee;
    ball_ = referee.currentBall->Require<engine::RigidBody>();
    hasHitBall = swinging = haveAimed_ = triedShot = currentlyTryingShot = false;
    batShotAngle = kUnaimed;
    shotButtonDownTime_ = 0;
    framesSinceReset_ = 0;
    trigger_->SetEnabled(false);
    Self().SetPosition(home_);

    // The order matters: the guard is mirrored by the hand that TakeStriker sets, and the guides
    // start from where TakeGuard has put the model.
    TakeStriker();
    TakeGuard();
    guides->Reset(model->Position(), referee.difficulty == Difficulty::Amateur, camera->angle);
}

void BatHit::TakeStriker() {
    const Batter& striker = *referee_->teamScore->GetBatter();
    const Cricketer& cricketer = *striker.myCricketer;
    // In the nets and the tutorial the hand is left alone, so a choice made with SwitchBatterHand
    // outlasts the reset.
    if (!referee_->practiceMode && !referee_->isTutorialMode) leftHanded = !cricketer.bat_RightHanded;
    batterPower = cricketer.bat_skillShotPower;
    batterAggro = cricketer.bat_skillAggression;
    batterTiming = cricketer.bat_skillShotTiming;

    if (referee_->difficulty == Difficulty::Amateur) {
        batterConfidence = 100;
        guides->HideConfidence();
    } else {
        batterConfidence = striker.confidence;
        guides->ShowConfidence(cricketer, batterConfidence);
    }
}

void BatHit::TakeGuard() {
    const float mirror = leftHanded ? -1 : 1;
    anims->CrossFade("Ready");
    model->SetRotation(engine::AngleAxis(-90, engine::kUp));
    // The quarter turn lays the model's z axis along x, so a left-hander is mirrored on z here but
    // on x for the hit spots.
    model->SetLocalScale({1, 1, mirror});
    model->SetLocalPosition(modelHome_ - Vec3{leftHanded ? kLeftHandersStep : 0, 0, 0});
    hitSpotParent->SetLocalScale({mirror, 1, 1});
}

float BatHit::CalculateShotTiming() const {
    return shot::TimingWindow(referee_->difficulty, batterTiming, batterConfidence, currentPowerShot_);
}

float BatHit::GetPower() const {
    return shot::Power(batterPower, batterAggro, shotButtonDownTime_, powerBarStartVal);
}

float BatHit::Closeness() const {
    return shot::Closeness(ball_->Self().Position(), Self().Position(), CalculateShotTiming());
}

void BatHit::OnUpdate() {
    ++framesSinceReset_;
    // The bat keeps real time, which a pause does not stop.
    if (!referee_ || !timeManager->isRunning) return;

    Control(Closeness());
    if (referee_->difficulty == Difficulty::Amateur)
        AidTiming(Closeness());
    else
        isSlowingDownTime = false;
}

void BatHit::Control(float closeness) {
    const bool tutorial = referee_->isTutorialMode;
    if (triedShot) {
        // In the nets only a hit starts this countdown, while in the tutorial any tried shot does.
        // In a match neither applies.
        if (tutorial || (hasHitBall && referee_->practiceMode)) CountDownToNextBall();
    } else if (tutorial && closeness >= kTutorialCloseness && !hasHitBall) {
        return;
    } else if (swinging) {
        KeepSwinging();
    } else if (userControlled || tutorial) {
        AimShot();
        PressShotButton();
    } else {
        AIPlayBall(closeness);
    }
}

void BatHit::AimShot() {
    // HoldDown has to run first. For a player it is called after this method, so aiming begins on
    // the frame after the press. On Legend the first aim is final.
    if (!currentlyTryingShot || (haveAimed_ && referee_->difficulty == Difficulty::Legend)) return;

    const auto towards = [&](Vec3 point) {
        return engine::Normalized(engine::Flat(point - Self().Position()));
    };
    const Vec3 stick{Input::Axis("Horizontal"), 0, Input::Axis("Vertical")};
    if (!userControlled) {
        aimDir_ = towards(ball_->Self().Position());
    } else if (stick != Vec3{0}) {
        aimDir_ = engine::Normalized(camera->Self().Rotation() * stick);
    } else if (Input::Button("Shot").held || Input::Touch().held) {
        if (const auto point = TouchedGround(*ground)) {
            aimDir_ = towards(*point);
            guides->ShowTarget(*point);
        }
    }
    // With no stick and no point touched on the ground, aimDir_ keeps its last value and is used
    // again.
    batShotAngle = engine::Yaw(aimDir_);
    haveAimed_ = true;
    guides->ShowAim(batShotAngle,
                    shot::ChooseStroke(batShotAngle, leftHanded, referee_->isTutorialMode).has_value());
}

void BatHit::PressShotButton() {
    const engine::Press button = Input::Button("Shot");
    const engine::Pointer touch = Input::Touch();
    const bool bowled = ballStatus->state == BallState::Bowled;
    // Releasing the button swings in any phase. Lifting a touch counts only for a bowled ball,
    // from the eleventh update after Reset.
    if (button.up || (touch.up && bowled && framesSinceReset_ > kSettlingFrames))
        LetGo();
    else if ((button.held || touch.held) && bowled)
        HoldDown();
}

void BatHit::AIPlayBall(float closeness) {
    const Thresholds near =
        ByDifficulty(referee_->difficulty, aiThresholds[0], aiThresholds[1], aiThresholds[2]);
    // Both limits must be met, so the lower one decides: 0.3 for the set {5, 0.3, 0.1}. There the
    // computer holds and aims first, then lets go below 0.1 or as soon as the ball is moving away.
    if (closeness < near.toPlay && closeness < near.toHit) {
        if (haveAimed_ && (closeness < near.toFinish || closeness > previousCloseness_)) {
            LetGo();
        } else {
            HoldDown();
            AimShot();
        }
    }
    previousCloseness_ = closeness;
}

void BatHit::HoldDown() {
    currentlyTryingShot = true;
    // Uses the bat's own clock rather than the scaled one, so slow motion does not slow the
    // building of power.
    shotButtonDownTime_ += TimeEvolution::deltaTime * powerSensitivity;
    guides->ShowPower(GetPower());
}

void BatHit::LetGo() {
    currentlyTryingShot = haveAimed_ = true;
    // A full power bar makes a power shot even without the Power button.
    BatSwing(Input::Button("Power").held || GetPower() >= 1, GetPower());
}

void BatHit::AidTiming(float closeness) {
    // A dead ball can lie beside the bat for the whole walk back to the pavilion.
    const bool isNear = closeness <= kSlowMotionCloseness && referee_->TakesReports();
    if (!isNear) {
        SetTimeScale(1);
        isSlowingDownTime = false;
    } else if (swinging || triedShot) {
        // Once the swing has begun there is nothing left to time, so the game returns to full
        // speed although the ball is still near.
        SetTimeScale(1);
    } else if (referee_->isTutorialMode) {
        isSlowingDownTime = true;
        SetTimeScale(kTutorialScale);
        onTutorialSlowDown.Raise();
    } else {
        isSlowingDownTime = true;
        // Covers 60% of the remaining gap each frame, so time slows smoothly: from 1 to 0.58, then
        // 0.412, towards 0.3.
        SetTimeScale(engine::Lerp(engine::Time::Scale(), kSlowMotionScale, 0.6f));
    }
    // Stays at 0 until the ball is near, then starts from 0.72 or more and grows as it closes in.
    guides->ShowTiming(ball_->Self().Position(), isNear ? 1 - closeness : 0);
}

void BatHit::SetTimeScale(float scale) const {
    if (timeManager->isRunning) engine::Time::SetScale(scale);
}

void BatHit::CountDownToNextBall() {
    secondsToNextBall_ -= engine::Time::Delta();
    if (secondsToNextBall_ <= 0) referee_->GoToNextBall();
}
