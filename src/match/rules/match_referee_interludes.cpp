// The time between a result and the next ball.

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/ui/button.h"
#include "frontend/pause/puse.h"
#include "frontend/settings/settings_options.h"
#include "frontend/widgets/set_player_stats_card.h"
#include "match/field/batting/batter_figures.h"
#include "match/field/bowling/bowl.h"
#include "match/field/camera/camera_cricket.h"
#include "match/field/fielding/pick_closest_fielder.h"
#include "match/hud/player_card.h"
#include "match/hud/summary_bar.h"
#include "match/rules/match_referee.h"
#include "match/rules/team_bowling.h"
#include "profile/player_data.h"
#include "services/kx_advertisement.h"
#include "services/kx_analytics.h"

using Banner = SummaryBar::SummaryType;

namespace {

// In units of `waitBetweenBalls`.
constexpr float kWicketCardTime = 5;
// One unit longer than the wicket card, so the card's time is up before the next step is due.
constexpr float kWalkOffTime = 6;
// These two time the card alone. Celebrate sets no countdown, so the pause itself lasts until the
// banner is dismissed.
constexpr float kHalfCenturyCardTime = 8;
constexpr float kCenturyCardTime = 12;

/// Puts `figure`, when the scene has one, in the striker's place.
bool StandIn(const engine::Ref<BatterWalkOut>& figure, engine::Object& striker, const Batter& batter) {
    // Without a figure the striker stays visible, and the false result tells the caller to leave
    // the camera where it is.
    if (!figure) return false;
    striker.SetActive(false);
    figure->Self().SetActive(true);
    figure->Trigger(batter);
    return true;
}

}  // namespace

// Drives the pause between balls through `currentWait`: above zero it counts down, at zero
// HandlePending takes the next step, at kClosing the match winds up, and at kOpen nothing is
// timed. All of it stands still while the pause button's clock is stopped.
void MatchReferee::OnUpdate() {
    if (!HasStarted() || !pauseButton->time->isRunning) return;
    const float delta = engine::Time::Delta();
    if (currentWait > 0) {
        // The clamp makes the countdown land on exactly 0. A wait of 0.01 less a frame of 0.016
        // would otherwise be -0.006, which matches none of the branches, and play would stall.
        currentWait = std::max(currentWait - delta, 0.f);
    } else if (currentWait == 0) {
        HandlePending();
    } else if (currentWait == kClosing) {
        waitForInningClose -= delta;
        // The exchange lets the closing run a single time, even if further updates arrive before
        // the scene changes.
        if (waitForInningClose < 0 && !std::exchange(hasClosed_, true)) {
            EndBall(false);
            NextInning();
        }
    }
    // For a player the key only hurries the next ball; calling it over a ball in play would erase that ball.
    const bool mayCallNextBall = IsBetweenBalls() || engine::Input::HasDeveloperKeys();
    if (mayCallNextBall && engine::Input::Button("reset").down) EndBall(true);
}

void MatchReferee::CountdownNextBall(float waitPeriod) {
    if (pauseButton->time->isRunning) engine::Time::SetScale(1);
    // Once the match is closing, no later wait may replace kClosing, or the closing countdown
    // would stop.
    if (currentWait != kClosing) currentWait = waitPeriod;
}

// Takes one due step per call and clears its flag, so several can queue up after one ball. A
// wicket that ends an over gives the walk-off, then the scorecard, then the new-over banner, then
// the next ball.
void MatchReferee::HandlePending() {
    if (std::exchange(wicketFallFlag_, false)) {
        ShowWicket();
    } else if (matchOver) {
        // Tested after the wicket, so that a deciding wicket still gets its walk-off, but before
        // the rest, so that scorecard, milestones and new over are skipped.
        currentWait = kClosing;
    } else if (std::exchange(wicketFallFlag_Scorecard_, false)) {
        ShowScorecard();
    } else if (std::exchange(batterCelebrate_Century, false)) {
        Celebrate(Milestone::Century);
    } else if (std::exchange(batterCelebrate_HalfCentury, false)) {
        Celebrate(Milestone::HalfCentury);
    } else if (!lastBallWide_ && std::exchange(endOverFlag_, false)) {
        ShowNewOver();
    } else if (lastBallWide_ || !summaryBar->isShowing) {
        // Must be below zero before the next ball is set up, or TakesReports would refuse its
        // result. While a banner is still showing after a legal ball, the wait stays at 0 and this
        // is tried again on the next update.
        currentWait = kOpen;
        EndBall(true);
    }
}

void MatchReferee::EndBall(bool goNextBall) {
    engine::Time::SetScale(1);
    ballStatus->state = BallState::Dead;
    SaveCurrentMatchProgress();
    if (goNextBall) GoToNextBall();
}

void MatchReferee::ShowWicket() {
    summaryBar->DisplayText("Out", Banner::Wicket);
    // WicketFall stored `outBatter_` before the next man took the strike, so this is the batter
    // who is out and not his replacement.
    if (StandIn(batter_WalkOut, batterMove->Self(), *outBatter_))
        camera->SwitchToOutWalk(&batter_WalkOut->Self());
    fielderCaptain->SetGatherPoint(bowler->Self());
    if (card_Wicket)
        card_Wicket->DisplayTexts(WicketCardLines(*outBatter_), waitBetweenBalls * kWicketCardTime);
    CountdownNextBall(waitBetweenBalls * kWalkOffTime);
    // The scorecard is queued only while wickets remain and its button is wired.
    wicketFallFlag_Scorecard_ = buttonToShowScorecard && Played().chasingStats->wicketsFallen < kAllOut;
}

void MatchReferee::ShowScorecard() {
    summaryBar->summaryParent_Wickets->SetActive(false);
    // `currentWait` stays at 0 through the pause, so HandlePending carries on with the next due
    // step once the clock runs again.
    pauseButton->ButtonPressed();
    buttonToShowScorecard->Click();
}

void MatchReferee::Celebrate(Milestone milestone) {
    const bool isCentury = milestone == Milestone::Century;
    PlayDJ();
    PlayCrowdNoise();
    summaryBar->DisplayText(isCentury ? "Century" : "Half-Century",
                            isCentury ? Banner::Century : Banner::HalfCentury);
    if (StandIn(batter_Celebrate, batterMove->Self(), *outBatter_)) {
        camera->SwitchToCelebrate();
        camera->lookT = batter_Celebrate->Self();
    }
    if (card_Wicket)
        card_Wicket->DisplayTexts(MilestoneCardLines(*outBatter_),
                                  waitBetweenBalls * (isCentury ? kCenturyCardTime : kHalfCenturyCardTime));
    CountdownNextBall(kOpen);
}

void MatchReferee::ShowNewOver() {
    // Must precede ChooseNextBowler. The bowlers changed over when the last ball ended, so
    // `nextBowler_` still names the man about to bowl; the draw below is for the over after his.
    if (bowler->bowlingDebug) bowler->bowlingDebug->SetCardData(*teamBowling->GetNextBowler()->myCricketer);
    teamBowling->ChooseNextBowler();
    summaryBar->Reset();
    summaryBar->DisplayText("New Over", Banner::NewOver);
    CountdownNextBall(kOpen);

    if (!KXAdvertisement::Instance || !IsAdvertDue(LegalBalls(), PlayerData::statistics->matchesComplete))
        return;
    KXAnalytics::CustomEvent("Ads", {"Interstitial", "DuringMatch", 1});
    KXAdvertisement::Instance->ShowInterstitial();
}

void MatchReferee::PlayDJ() {
    // Only the volume changes here; GoToNextBall turns it back to 0.
    dj->SetVolume(SettingsOptions::IsSettingActive("MuteDJ") ? 0 : 1);
}

void MatchReferee::PlayCrowdNoise() {
    if (SettingsOptions::IsSettingActive("MuteSFX"))
        crowdNoise->Stop();
    else
        crowdNoise->Play();
}
