/*
 * Refreshes the score strip from the referee's events: after a result it shows the over of the
 * ball just booked, and at the start or before the next ball it shows the over about to be
 * continued. Both paths end in `Show`, which raises the over's deliveries and rewrites the two
 * optional figures.
 */
#include "match/hud/live_score.h"

#include <fmt/core.h>

#include <algorithm>

#include "competitions/scenarios/situation.h"
#include "match/rules/team_batting.h"
#include "match/rules/team_bowling.h"

std::span<const std::shared_ptr<BallData>> LiveScore::OverOf(const Inning& inning, int ballNumber) {
    auto first = inning.balls.end();
    // Walks back from the newest ball while the whole-number quotient agrees. With six balls to an
    // over, 6 and 11 both give 1. Asking for 6 when the newest is 5 gives an empty span, so a new
    // over starts blank.
    while (first != inning.balls.begin() &&
           first[-1]->ballNumber / kBallsPerOver == ballNumber / kBallsPerOver)
        --first;
    return {first, inning.balls.end()};
}

void LiveScore::OnCreate() {
    referee->onStarted.Subscribe(*this, &LiveScore::ShowNextBall);
    referee->onNextBall.Subscribe(*this, &LiveScore::ShowNextBall);
    referee->onResult.Subscribe(*this, &LiveScore::ShowResult);
}

void LiveScore::ShowResult(const BallData& ball) {
    referee->teamScore->UpdateUI();
    // The last ball of an over has already handed the ball to the next bowler.
    if (ball.bowler == referee->teamBowling->GetBowler()) referee->teamBowling->UpdateUI();
    // The ball's own number keeps a completed over on show until the next ball is announced; the
    // count of balls bowled would already point to the new one.
    Show(ball.ballNumber);

    // With nobody left at the crease, the batting side writes nothing more.
    const BattingStats& card = *referee->Account().Played().chasingStats;
    if (card.wicketsFallen >= kAllOut)
        referee->teamScore->scoreboard_score->text =
            fmt::format("{}/{}", card.CalculateTotalScore(), kAllOut);
}

void LiveScore::ShowNextBall() {
    Show(referee->Account().Played().GetInning()->GetBallsBowled());
}

void LiveScore::Show(int ballNumber) {
    const Match& match = referee->Account().Played();
    onOverChanged.Raise(OverOf(*match.GetInning(), ballNumber));
    if (ballsLeft) ballsLeft->text = std::to_string(situation::BallsLeft(match));
    // The winning hit can pass the target: chasing 150 with 154 scored shows 0, not -4.
    if (runsToWin)
        runsToWin->text =
            std::to_string(std::max(match.chaseTarget - match.chasingStats->CalculateTotalScore(), 0));
}
