/*
 * Raises the dot and wicket banners from the referee's result event, clears them on the next ball,
 * and watches each frame for the closing wait to show the result. The dot and wicket banners are
 * ticked here and give way whenever the summary bar is showing.
 */
#include "match/hud/extra_banners.h"

#include "match/hud/summary_bar.h"
#include "match/result/match_outcome_display.h"

namespace {

const char* WicketCall(const Batter& batter) {
    // The nets keep no record of how.
    if (!batter.wicketTaker) return "WICKET!";
    return batter.howOut == WicketType::Caught ? "CAUGHT!" : "BOWLED!";
}

/// A copy of the match with its outcome filled in; the referee books the real one as the scene ends.
Match Decided(Match match) {
    const Verdict verdict = JudgeChase(match);
    match.CompleteMatchOutcome(0, verdict.lostMatch, verdict.wonMatch, verdict.useOldSystem);
    return match;
}

}  // namespace

void ExtraBanners::OnCreate() {
    referee->onResult.Subscribe(*this, &ExtraBanners::Announce);
    referee->onNextBall.Subscribe(*this, &ExtraBanners::TakeDown);
}

void ExtraBanners::OnLateUpdate() {
    // The flag is exchanged only once the wait is closing, so the result is announced on the first
    // such frame and not again.
    if (referee->currentWait == MatchReferee::kClosing && !std::exchange(hasAnnouncedResult_, true))
        AnnounceResult();
    if (referee->summaryBar->isShowing) TakeDown();
    dot->Tick();
    wicket->Tick();
}

void ExtraBanners::Announce(const BallData& ball) {
    if (ball.result == BallData::BallResult::Dot) dot->Begin();
    if (ball.result != BallData::BallResult::Wicket) return;
    wicket->SetText(WicketCall(*ball.batter), 0);
    wicket->Begin();
}

void ExtraBanners::AnnounceResult() {
    // Clears whatever the last ball put up, so that the result does not share the screen with it.
    TakeDown();
    referee->summaryBar->Reset();
    referee->card_Wicket->Reset();

    const Match match = Decided(referee->Account().Played());
    const bool isTie = match.outcome == Match::MatchOutcome::Tie;
    // The outcome names the winning side: `Chasing` is a win for the player, and whatever is
    // neither that nor a tie is a loss.
    SummaryBarObject& banner = isTie ? *tied : match.outcome == Match::MatchOutcome::Chasing ? *won : *lost;
    banner.SetText(MatchOutcomeDisplay::ResultLine(match, PlayerData::currentTournamentType), 0);
    // Unlike the dot and the wicket, this banner gets no tick here, so this class leaves it up.
    banner.Begin();
}

void ExtraBanners::TakeDown() {
    dot->Finish();
    wicket->Finish();
}
