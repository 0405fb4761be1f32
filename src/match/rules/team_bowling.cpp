/*
 * Books runs and wickets against the current bowler and draws his successor ahead of time. The
 * chosen index waits in `nextBowler_` until EndBall finishes the over and makes him current.
 */
#include "match/rules/team_bowling.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/random.h"
#include "engine/base/strings.h"

void TeamBowling::Reset() {
    SetBowler(0);
    ChooseNextBowler();
    UpdateUI();
}

void TeamBowling::ChooseNextBowler() {
    constexpr int kTestedDraws = 12;
    const BowlingStats& card = Card();
    // Nobody starts an over once he has bowled a fifth of the innings.
    const int mostBalls = MatchData::match->overs * kBallsPerOver / 5 - 3;
    // If all the draws fail the test, the last one stands, so there is still a bowler.
    for (int draws = 0; draws <= kTestedDraws; ++draws) {
        nextBowler_ = static_cast<int>(engine::Random().Value() * card.bowlers.size() * 0.5f);
        if (nextBowler_ != card.currentBowler && GetNextBowler()->ballsBowled <= mostBalls) return;
    }
}

void TeamBowling::NextWicket() {
    ++GetBowler()->wickets;
    UpdateUI();
}

void TeamBowling::EndBall(bool lastBallWide) {
    // Comes before the switch, so the ball counts for the man who bowled it.
    GetBowler()->EndBall(lastBallWide);
    if (!lastBallWide && std::exchange(Card().isEndOfOver, false)) SwitchBowlers();
}

void TeamBowling::UpdateUI() {
    const Bowler& bowler = *GetBowler();
    if (bowler1_Name) bowler1_Name->text = engine::ToUpper(bowler.myCricketer->PrefName());
    if (bowler1_Score)
        bowler1_Score->text = fmt::format("{}/{} ({})", bowler.wickets, bowler.runs,
                                          BallData::ConvertOvers(bowler.ballsBowled));
}
