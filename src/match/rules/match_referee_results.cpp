// Turning the field's reports into the result of a ball.

#include "engine/scene/clock.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/bowling/bowl.h"
#include "match/field/fielding/pick_closest_fielder.h"
#include "match/hud/summary_bar.h"
#include "match/rules/match_referee.h"
#include "match/rules/team_batting.h"
#include "match/rules/team_bowling.h"

using Result = BallData::BallResult;
using Banner = SummaryBar::SummaryType;

namespace {

// In units of `waitBetweenBalls`.
constexpr float kBoundaryWait = 1;
constexpr float kRunsWait = 0.55f;
constexpr float kDotWait = 0.45f;
constexpr float kWideWait = 0.75f;
constexpr float kWicketWait = 1.25f;

}  // namespace

void MatchReferee::RunsScored(int runs) {
    if (!TakesReports()) return;
    // Kept for Celebrate, because an odd number of runs puts the other batter on strike before the
    // milestone is shown.
    outBatter_ = teamScore->GetBatter();
    // First, while he is still on strike.
    AddBallData(Result::Runs, runs);
    // Needs the state as the field left it, since Byes sends the runs to the extras; so the ball
    // is declared dead only afterwards.
    teamScore->ScoreRuns(runs, ballStatus->state, *this);
    teamBowling->ScoreRuns(runs);
    ballStatus->state = BallState::Dead;

    const bool isBoundary = runs == 4 || runs == 6;
    summaryBar->DisplayText(std::to_string(runs), isBoundary ? Banner::Boundaries : Banner::Runs);
    EndOfBall(isBoundary ? kBoundaryWait : kRunsWait);
    if (!isBoundary) return;
    PlayDJ();
    PlayCrowdNoise();
}

void MatchReferee::WicketFall(WicketType type, std::shared_ptr<Cricketer> secondaryWicketTaker) {
    if (!TakesReports()) return;
    // Booked before NextWicket, so that the ball is recorded against the batter who faced it. In
    // practice mode the ball is still booked as a wicket, but nobody leaves and no card changes.
    AddBallData(Result::Wicket, 0);
    if (!practiceMode) {
        PlayDJ();
        outBatter_ = teamScore->GetBatter();
        outBatter_->Out(type, teamBowling->GetBowler()->myCricketer, std::move(secondaryWicketTaker),
                        Account());
        teamScore->NextWicket();
        teamBowling->NextWicket();
        wicketFallFlag_ = true;
    }
    ballStatus->state = BallState::Dead;
    EndOfBall(kWicketWait);
}

void MatchReferee::BallFielded(float fieldingTime, float fielderSpeed) {
    fielderCaptain->StopAllFielders();
    const int runs = RunsWhileFielding(fieldingTime, fielderSpeed);
    // Runs count here only for a hit that has bounced. In other states, or with no runs to take,
    // the ball becomes a dot.
    if (runs > 0 && ballStatus->state == BallState::HitBounced) return RunsScored(runs);
    if (!TakesReports()) return;
    teamScore->BallMissed();
    AddBallData(Result::Dot, 0);
    EndOfBall(kDotWait);
}

void MatchReferee::WideBall() {
    if (TakesReports() && Played().type == Match::MatchType::LimitedOvers) WidesScored(1);
}

void MatchReferee::WidesScored(int runs) {
    if (!TakesReports()) return;
    // Wides go to the team's extras and against the bowler, with no runs for the striker.
    teamScore->Extras(runs);
    teamBowling->ScoreRuns(runs);
    ballStatus->state = BallState::Dead;
    summaryBar->DisplayText("WIDE BALL", Banner::Wides);
    AddBallData(Result::Wide, runs);
    // Set before EndOfBall, which hands it to both cards so that they can treat the ball as a
    // wide.
    lastBallWide_ = true;
    EndOfBall(kWideWait);
}

// Fills the remaining legal balls with scoreless ones, then scores what leaves the total one short
// of the target: at 120 chasing 151 that is 30 runs, for 150.
void MatchReferee::Debug_TieMatch() {
    if (!TakesReports()) return;
    while (LegalBalls() < Played().overs * kBallsPerOver) AddBallData(Result::Runs, 0);
    RunsScored(Played().chaseTarget - 1 - teamScore->CalculateTotalScore());
}

// Reads batter, bowler, shot and field as they are at this moment, so callers book the ball before
// anyone changes ends or leaves.
void MatchReferee::AddBallData(Result result, int runsScored) {
    Match& match = Played();
    match.GetInning()->AddBallData({.result = result,
                                    .runsScored = runsScored,
                                    .batter = teamScore->GetBatter(),
                                    .shotAngle = batter->batShotAngle,
                                    .shotPower = batter->batterPower,
                                    .bowler = teamBowling->GetBowler(),
                                    .bowlingSide_Right = bowler->rightSideOfWicket,
                                    .fieldSetup = fielderCaptain->currentSetup,
                                    .fieldingAlgorithm = fielderCaptain->fieldingAlgorithmVersion});
    match.timeOfDay += 1 / (match.oversPerDay * kBallsPerOver);
}

// The common end of each accepted report; the ball must already be booked. The order matters:
// CheckEndOfOver relies on `matchOver` from CheckEndOfMatch, and raises the end-of-over marks that
// both EndBall calls use up to change strike and bowler.
void MatchReferee::EndOfBall(float waits) {
    // From here TakesReports is false, so a further report for the same delivery is ignored.
    isBallDecided_ = true;
    CountdownNextBall(waits * waitBetweenBalls);
    CheckEndOfMatch();
    CheckEndOfOver();
    teamScore->EndBall(lastBallWide_);
    teamBowling->EndBall(lastBallWide_);
    onResult.Raise(*Played().GetInning()->balls.back());
    // At once, so that closing the game during the pause that follows does not undo a ball the player has
    // seen; and last, so that the ball is whole in the file.
    SaveCurrentMatchProgress();
}

void MatchReferee::CheckEndOfMatch() {
    // The verdict is kept for NextInning. Practice still computes it but does not act on it.
    verdict_ = JudgeChase(Played());
    if (verdict_.isOver && !practiceMode) matchOver = true;
}

void MatchReferee::CheckEndOfOver() {
    const int balls = LegalBalls();
    // At ball 12 with 6 stored, the over ends and 12 is stored. If the count has not moved on by
    // the next result, as after a wide, 12 <= 12 stops a second ending.
    if (matchOver || endOverFlag_ || balls % kBallsPerOver != 0 || balls <= lastOverComplete_) return;
    // The last over of the innings has no over to follow, so no change of ends or banner is
    // prepared.
    if (balls >= Played().overs * kBallsPerOver) return;
    teamScore->EndOver();
    teamBowling->EndOver();
    endOverFlag_ = true;
    fielderCaptain->RandomizeFieldSetup();
    lastOverComplete_ = balls;
}
