/*
 * Decides a played chase and books what it earned. The cards are first taken from the current
 * innings, then the runs are paid, and the lead over the other side, with or without the
 * conditions, selects a win, a tie or a loss. Each of these sets the outcome and the margin; a
 * loss books nothing further.
 */
#include <algorithm>

#include "match/rules/difficulty.h"
#include "match/rules/match.h"

namespace {

using Outcome = Match::MatchOutcome;

void Book(Match& match, const char* reason, int xp, int credits, int matchUniqueId) {
    match.accumulatedXP.push_back(std::make_shared<XPAccumulate>(xp, reason, matchUniqueId, credits));
}

/// `lead` is the chase's score less the other side's.
Outcome ByScore(int lead) {
    if (lead == 0) return Outcome::Tie;
    return lead > 0 ? Outcome::Chasing : Outcome::Defending;
}

// Being behind always loses. Being ahead wins, unless the match has win conditions and only the
// losing ones were met. Level scores with ties allowed are a tie, except when the chase was lost
// with wickets still in hand; without ties they go to the chasing side unless it only lost.
Outcome ByConditions(const Match& match, int lead, bool lost, bool won) {
    const bool asksOnlyForRuns = !match.winConditions || match.winConditions->conditions.empty();
    const bool isAllOut = match.GetInning()->chasingStats->wicketsFallen >= kAllOut;
    if (lead < 0) return Outcome::Defending;
    if (lead > 0) return lost && !won && !asksOnlyForRuns ? Outcome::Defending : Outcome::Chasing;
    if (match.allowTies) return lost && !isAllOut ? Outcome::Defending : Outcome::Tie;
    return lost && !won ? Outcome::Defending : Outcome::Chasing;
}

}  // namespace

void Match::CompleteMatchOutcome(int matchUniqueId, bool lostMatch, bool wonMatch, bool useOldSystem) {
    chasingStats = GetInning()->chasingStats;
    defendingStats = GetInning()->defendingStats;
    const int score = chasingStats->CalculateTotalScore();
    // Integer arithmetic, rounded down: 80 runs on Professional give 100 XP and 10 credits.
    const int runsXp = score * ByDifficulty(difficulty, 100, 125, 140) / 100;
    Book(*this, "Scored runs", runsXp, runsXp / 10, matchUniqueId);

    // The target is one more than the other side's score. With a target of 161, a score of 161
    // leads by 1, 160 is level and 150 loses by 10 runs.
    const int lead = score - (chaseTarget - 1);
    switch (useOldSystem ? ByScore(lead) : ByConditions(*this, lead, lostMatch, wonMatch)) {
        case Outcome::Chasing: return MatchOutcomeWin(matchUniqueId);
        case Outcome::Tie: return MatchOutcomeTie(matchUniqueId);
        // A chase can fail its conditions while level or ahead; the margin is then 0 instead of
        // negative.
        case Outcome::Defending: return MatchOutcomeLose(std::max(-lead, 0));
    }
}

void Match::MatchOutcomeWin(int matchUniqueId) {
    outcome = Outcome::Chasing;
    winBy = kAllOut - GetInning()->chasingStats->wicketsFallen;
    const int xp = ByDifficulty(difficulty, 25, 50, 75);
    Book(*this, "Won match", xp, xp / 10, matchUniqueId);
    // Paid on top of the win, in XP only: on Professional 50 and 50 XP, but 5 credits.
    if (winBy == kAllOut) Book(*this, "Won by 10 wickets", xp, 0, matchUniqueId);
}

void Match::MatchOutcomeTie(int matchUniqueId) {
    outcome = Outcome::Tie;
    winBy = 0;
    const int xp = ByDifficulty(difficulty, 12, 25, 40);
    Book(*this, "Tied match", xp, xp / 10, matchUniqueId);
}

void Match::MatchOutcomeLose(int margin) {
    outcome = Outcome::Defending;
    winBy = margin;
}
