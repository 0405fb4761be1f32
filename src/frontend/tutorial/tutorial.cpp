/*
 * Runs the batting lesson as a state machine. A slow-down moves a ball's state to its waiting form
 * and shows a hint; a hit then hides the hint and moves on to the next ball, until three further
 * hits complete the lesson. OnUpdate drives these steps, while the referee's next-ball event calls
 * Reset to clear the flags for the ball and aim it.
 */
#include "frontend/tutorial/tutorial.h"

#include <fmt/core.h>

#include "data/teams_data.h"
#include "engine/scene/clock.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/bowling/bowl.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/kx_analytics.h"

using enum Tutorial::TutorialState;

namespace {

// The bowler's sides of the wicket.
constexpr int kSameSide = -1, kRightSide = 0, kLeftSide = 1;
/// In degrees, from the left of the wicket.
constexpr float kLegSideLine = 6;

}  // namespace

void Tutorial::OnCreate() {
    referee->onNextBall.Subscribe(*this, &Tutorial::Reset);
    batter->onTutorialSlowDown.Subscribe(*this, &Tutorial::TriggerSlowDown);
}

void Tutorial::OnEnable() {
    TeamsData::OnLoadedData.Subscribe(*this, &Tutorial::Set);
}

void Tutorial::OnDisable() {
    TeamsData::OnLoadedData.Unsubscribe(*this);
}

void Tutorial::Set() {
    introScreen->SetActive(true);
    referee->isTutorialMode = true;
    // The first ball is aimed here, because Reset waits for the referee's next-ball event.
    bowler->AIAimThrow(1, kLeftSide);
    bowler->SwitchHand();
    startTime_ = engine::Time::RealSinceStart();

    // The lightest touch is a full-blooded stroke.
    batter->batterTiming = 1;
    batter->batterAggro = 1.4f;
    batter->powerSensitivity = 52;
    batter->powerBarStartVal = 0.9f;
    batter->currentlyTryingShot = false;
    batter->leftHanded = false;
}

void Tutorial::Reset() {
    referee->ballStatus->state = BallState::Dead;
    ballDone_ = hasSlowed_ = false;
    bowler->ChooseSide(/*rightSide=*/false);
    // A ball that was not hit leaves the state as it was, so the same delivery is aimed again. The
    // waiting states share a case with their ball for that reason.
    switch (state) {
        case FirstBall: return bowler->AIAimThrow(0, kRightSide);
        case FirstBallTap:
        case SecondBall:
        case SecondBallTap: return bowler->AIAimThrow(kLegSideLine, kSameSide);
        case ThirdBall:
        case ThirdBallTapHold: return bowler->AIAimThrow(-1, kSameSide);
        default: return;
    }
}

void Tutorial::TriggerSlowDown() {
    // Remembers the slow-down for the rest of the ball, so OnUpdate still sees it if the batter's
    // own flag has gone down by then. Once the hit is taken, it is ignored.
    if (!ballDone_) hasSlowed_ = true;
}

void Tutorial::SetState(const engine::Object& g) {
    // Other pages leave the state unchanged.
    if (g.name.ends_with('2')) state = FirstBall;
}

void Tutorial::OnUpdate() {
    if (ballDone_) return;
    BallState& ball = referee->ballStatus->state;
    // `ball` is a reference, so this writes to the referee's status: until a hit is taken, byes
    // are turned back into a bowled ball.
    if (ball == BallState::Byes) ball = BallState::Bowled;

    const bool slowed = batter->isSlowingDownTime || hasSlowed_;
    // The hint comes before the hit. In FirstBall a hit without a slow-down reaches TakeHit but
    // passes nothing, since only the waiting states and HitShotCount count there.
    if (slowed && state == FirstBall)
        ShowHint(FirstBallTap, *firstBallTap);
    else if (slowed && state == SecondBall)
        ShowHint(SecondBallTap, *secondBallTap);
    else if (slowed && state == ThirdBall)
        ShowHint(ThirdBallTapHold, *thirdBallTapHold);
    else if (batter->hasHitBall)
        TakeHit();
}

void Tutorial::ShowHint(TutorialState waiting, engine::Object& hint) {
    state = waiting;
    hint.SetActive(true);
    if (state == SecondBallTap) bowler->AIAimThrow(kLegSideLine, kSameSide);
}

void Tutorial::TakeHit() {
    switch (state) {
        case FirstBallTap:
            bowler->AIAimThrow(kLegSideLine, kSameSide);
            return PassStep("Tap1", SecondBall, *firstBallTap);
        case SecondBallTap:
            bowler->AIAimThrow(0, kSameSide);
            return PassStep("Tap2", ThirdBall, *secondBallTap);
        case ThirdBallTapHold:
            // Tutorial mode ends with the third ball, before the shots that are counted.
            referee->isTutorialMode = false;
            hitShotCounter->SetActive(true);
            ShowShotsLeft();
            return PassStep("Tap3", HitShotCount, *thirdBallTapHold);
        case HitShotCount: return CountShot();
        default: return;
    }
}

void Tutorial::PassStep(const char* step, TutorialState next, engine::Object& hint) {
    state = next;
    hint.SetActive(false);
    // Stops OnUpdate until Reset, so one hit cannot pass two steps. It also keeps the hit on the
    // third ball from counting as the first of the counted shots.
    ballDone_ = true;
    Report(step);
}

void Tutorial::CountShot() {
    ballDone_ = true;
    // The first hit leaves 2 to show and the second 1; the third completes the lesson.
    if (++shotsHit_ < kShotsToCompleteTotal)
        ShowShotsLeft();
    else
        Complete();
}

void Tutorial::ShowShotsLeft() {
    hitShotText->text = fmt::format("Hit {} shots", kShotsToCompleteTotal - shotsHit_);
}

void Tutorial::Complete() {
    hitShotText->text = "SUCCESS!";
    // Drops what the lesson's runs have added to the player's records since the last save.
    SaveLoad::Load();
    // Comes after the load, which would otherwise drop the reward as well, and before the save
    // that stores it.
    PlayerData::credits += kRewardCredits;
    SaveLoad::Save();

    state = Exit;
    platform::Prefs().SetInt("playedTutorial", 1);
    exitScreen->SetActive(true);
    Report("Complete");
}

void Tutorial::Report(const char* step) const {
    // Whole seconds since Set, not since the previous step; the fraction is cut off.
    const int seconds = static_cast<int>(engine::Time::RealSinceStart() - startTime_);
    KXAnalytics::CustomEvent("Tutorial", {step, "Time", seconds});
}
