/*
 * Runs a delivery from the bowler's mark to the release. NextBall resets him and puts the ball in
 * his hand; a computer bowler starts at once, while a user's start waits in OnUpdate for a press
 * and release. StartBowling draws line, speed and movement, RunIn advances him frame by frame, and
 * Throw lets go when he reaches the end of the run-up. The hand's transform carries the aim
 * between these steps, so Reset must choose the hand before they use it.
 */
#include "match/field/bowling/bowl.h"

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "frontend/settings/settings_options.h"
#include "frontend/widgets/set_player_stats_card.h"
#include "match/field/ball/ball_spin.h"
#include "match/field/batting/batter_figures.h"
#include "match/field/bowling/delivery.h"
#include "match/field/ground/touched_ground.h"
#include "match/rules/match_referee.h"
#include "match/rules/team_batting.h"
#include "match/rules/team_bowling.h"

using engine::Random;
using engine::Vec3;

namespace {

constexpr float kActionSpeed = 1.12f;
constexpr float kAmateurTrailSeconds = 0.9f;
constexpr float kSeamTorque = 120;

bool LastBallWasWide() {
    // The empty check comes first because back() on an innings without balls is undefined.
    const auto& balls = MatchData::match->GetInning()->balls;
    return !balls.empty() && balls.back()->result == BallData::BallResult::Wide;
}

}  // namespace

void Bowl::OnCreate() {
    if (animation) animation->SetSpeed("Bowling", kActionSpeed);
    Animate("Waiting");
}

void Bowl::NextBall() {
    Reset(false);
    throwPosition_->SetRotation(engine::Euler(throwDir_));

    const size_t side = rightSideOfWicket ? 2 : 0;
    runupFromPosition_ = bowlerPositions[side]->Position();
    runupToPosition_ = bowlerPositions[side + 1]->Position();
    Self().SetPosition(runupFromPosition_);

    AttachBallToHand();
    justBowled_ = false;
    if (!userControlled) StartBowling();
}

void Bowl::Reset(bool newOver) {
    ball->Self().SetActive(false);
    Animate("Waiting");
    if (shotPoint) shotPoint->SetActive(userControlled);
    finishedPressingBowlingButton_ = false;

    const Cricketer& bowler = CurrentBowler();
    if (!handOverride_) {
        leftHanded = !bowler.bowl_RightHanded;
        FlipBowlerHand();
    }
    baseSpeed_ = delivery::BaseSpeed(bowler, theoreticalTopSpeed);
    runupMultiplier_ = delivery::RunUpFactor(bowler.bowl_Type);
    // Within an over the side stays put, except on Legend, where it is drawn again for every ball.
    if (newOver || referee->difficulty == Match::DifficultyMode::Legend) DrawSide();

    throwPosition_ = throwHands[leftHanded ? 1 : 0];
    throwDir_ = throwPosition_->Forward();
    if (bowlingDebug) bowlingDebug->SetCardData(bowler);
    // Only a spinner sets spin_ again, so without this a pace bowler would inherit his turn.
    spin_ = 0;
    // Swing that he only inherited is the same for every ball, and would make his whole over wide.
    if (!delivery::CanSwing(bowler) && LastBallWasWide()) ballSwing_ = 0;
    ShowBall(ball->Self(), false);
    Circle().SetActive(false);
}

void Bowl::StartBowling() {
    // Runs for a user's bowler too: Throw replaces the heading with his aim, but the speed, spin
    // and swing drawn here stand.
    AIAimThrow();
    BeginRunUp();
    ballStatus->state = BallState::PreBowling;
    if (referee->scoreboard) referee->scoreboard->SetActive(true);
}

void Bowl::AIAimThrow(float angle, int sideChange) {
    scriptedAngle_ = angle;
    if (sideChange != -1) ChooseSide(sideChange == 0);
}

void Bowl::ChooseSide(bool rightSide) {
    rightSideOfWicket = rightSide;
    sideOverride_ = true;
}

void Bowl::SwitchHand() {
    leftHanded = !leftHanded;
    handOverride_ = true;
    FlipBowlerHand();
}

void Bowl::OnUpdate() {
    // The hand is unset until the first Reset.
    if (!throwPosition_) return;
    if (userControlled && !runningUp && !justBowled_) {
        if (!finishedPressingBowlingButton_) PressBowlButton();
        if (finishedPressingBowlingButton_) StartBowling();
    }
    indicator->SetPosition(throwPosition_->Position());
    indicator->SetRotation(throwPosition_->Rotation());
    if (runningUp) RunIn();
}

const Cricketer& Bowl::CurrentBowler() const {
    return *referee->teamBowling->GetBowler()->myCricketer;
}

void Bowl::Animate(std::string_view clip, float fadeSeconds) {
    if (animation) animation->CrossFade(clip, fadeSeconds);
}

void Bowl::FlipBowlerHand() {
    animator->SetLocalScale({leftHanded ? -1 : 1, 1, 1});
}

void Bowl::DrawSide() {
    // A side chosen by script survives the draw, but the runner is still moved to match it.
    if (!sideOverride_) rightSideOfWicket = delivery::TakesRightSide(leftHanded, Random().Value());
    if (runnerChangeSide) runnerChangeSide->TriggerChangeSide(rightSideOfWicket ? 1 : 0);
}

void Bowl::AIAimThrow() {
    const Cricketer& bowler = CurrentBowler();
    const float looseness = delivery::Looseness(bowler.bowl_Skill, Random().Value());
    const float line = scriptedAngle_ ? *scriptedAngle_
                                      : delivery::Line(rightSideOfWicket, bowler.bowl_Accuracy / 100.f,
                                                       looseness, Random().Value());
    const float elevation =
        delivery::Elevation(bowler.bowl_Type, baseSpeed_, maxPitchChange, Random().Value());
    throwPosition_->Rotate(engine::AngleAxis(line, engine::kUp));
    throwPosition_->Rotate(engine::AngleAxis(elevation, -engine::kRight));

    // Comes after the line because swing is derived from it. A bowler who cannot swing the ball
    // leaves ballSwing_ as it was.
    if (delivery::CanSwing(bowler)) ballSwing_ = delivery::Swing(bowler.bowl_Skill, line, Random().Value());
    if (delivery::IsSpin(bowler.bowl_Type)) spin_ = delivery::Spin(bowler, Random().Value());
    throwSpeed_ = delivery::ReleaseSpeed(baseSpeed_, referee->difficulty, Random().Value());
}

void Bowl::PressBowlButton() {
    const engine::Pointer touch = engine::Input::Touch();
    // The first ground point of a press is kept; dragging on doesn't move the aim.
    if (touch.held && !hasPressed_) {
        if (const auto point = TouchedGround(*ground)) {
            aimPosition_ = *point;
            hasPressed_ = true;
            if (shotPoint) {
                shotPoint->SetPosition(*point + engine::kUp);
                shotPoint->SetActive(true);
            }
        }
    }
    if (touch.up) {
        finishedPressingBowlingButton_ = true;
        hasPressed_ = false;
        throwPosition_->LookAt(aimPosition_);
    }
}

void Bowl::BeginRunUp() {
    circleShown_ = false;
    runningUp = true;
    // Distance and stride shrink by the same factor, so the run-up lasts equally long for every
    // type: at 0.7, a 20-unit run-up at speed 10 becomes 14 units at 7, still 2 seconds.
    Self().SetPosition(runupToPosition_ - (runupToPosition_ - runupFromPosition_) * runupMultiplier_);
    ballStatus->state = BallState::Bowling;
    Animate("Bowling", 0);
}

void Bowl::RunIn() {
    const float stride = runupMultiplier_ * runUpSpeed * engine::Time::Delta();
    Self().SetPosition(engine::MoveTowards(Self().Position(), runupToPosition_, stride));
    const float distance = glm::distance(Self().Position(), runupToPosition_);
    // A tolerance, since rounding may leave the distance just off zero. Returning here keeps the
    // circle and the sound from being started again after the release.
    if (distance < 1e-5f) return Throw();
    // Once the circle shows, the sound is no longer restarted and plays through.
    if (circleShown_) return;

    const Batter& striker = *referee->teamScore->GetBatter();
    if (distance < delivery::CircleDistance(referee->difficulty, striker.confidence,
                                            striker.myCricketer->bat_skillShotTiming)) {
        Circle().SetActive(true);
        circleShown_ = true;
    }
    // Restarting holds the sound at its beginning, so it is heard from the last strides on.
    if (!SettingsOptions::IsSettingActive("MuteSFX")) runup->Play();
}

void Bowl::Throw() {
    ball->Self().SetActive(true);
    // Clears the velocity and sparks left from before, so it must come ahead of the force and of
    // Amateur's trail below.
    AttachBallToHand();

    const Batter& striker = *referee->teamScore->GetBatter();
    const float foresight = striker.confidence / 100 * striker.myCricketer->bat_skillShotTiming / 100;
    // Sized just before it is hidden, so this is the size the next run-up will show. Confidence 50
    // and timing 80 give 0.4, a scale of 24 by 0.4.
    Circle().SetLocalScale({60 * foresight, 0, foresight});
    Circle().SetActive(false);

    if (userControlled) throwPosition_->LookAt(aimPosition_);
    ball->AddForce(throwSpeed_ * throwPosition_->Forward(), engine::ForceMode::VelocityChange);

    auto& flight = ball->Self().Require<BallSpin>();
    // Spin takes precedence over swing, because ballSwing_ may be left from an earlier bowler. A
    // scripted ball gets neither, so scriptedAngle_ may be cleared only after this.
    if (!scriptedAngle_ && (spin_ != 0 || ballSwing_ != 0)) flight.Reset(spin_, spin_ != 0 ? 0 : ballSwing_);
    if (referee->difficulty == Match::DifficultyMode::Amateur) flight.Sparks(kAmateurTrailSeconds);
    ShowBall(ball->Self(), true);

    runningUp = false;
    scriptedAngle_.reset();
    // Holds off a new press in OnUpdate until NextBall clears it.
    justBowled_ = true;
    ballStatus->state = BallState::Bowled;
}

void Bowl::AttachBallToHand() {
    engine::Object& held = ball->Self();
    held.SetPosition(throwPosition_->Position());
    held.SetRotation(engine::LookRotation(throwPosition_->Forward()));
    ball->SetVelocity(Vec3{0});
    ball->SetAngularVelocity(Vec3{0});
    ball->AddTorque(Self().Right() * kSeamTorque);
    held.Require<BallSpin>().DisableSparks();
}
