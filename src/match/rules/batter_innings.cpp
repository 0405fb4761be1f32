/*
 * Updates a batter's innings ball by ball: runs, boundaries, confidence, balls faced and
 * dismissal. His own fields change first, because `RecordRuns` and `RecordDismissal` read them
 * back to update the player's records.
 */
#include <algorithm>

#include "match/rules/batter.h"
#include "match/rules/batting_records.h"

namespace {

constexpr float kFullConfidence = 100;

float ConfidenceFrom(int runs) {
    if (runs == 4) return 14;
    if (runs == 6) return 20;
    if (runs >= 2) return 8;
    return runs == 1 ? 5 : 2;
}

}  // namespace

Milestone Batter::ScoreRuns(int runs, const MatchAccount& account) {
    fours += runs == 4;
    sixes += runs == 6;
    boundaryStreak = runs == 4 || runs == 6 ? boundaryStreak + 1 : 0;
    SetScore(GetScore() + runs);
    ChangeConfidence(runs);
    return RecordRuns(*this, runs, account);
}

void Batter::ChangeConfidence(int runs) {
    // A six at 90 would give 110 and is held at 100.
    confidence = std::min(confidence + ConfidenceFrom(runs), kFullConfidence);
}

void Batter::BallMissed() {
    confidence = std::max(confidence - 2, 0.f);
}

void Batter::EndBall(bool lastBallWide) {
    if (lastBallWide) return;
    // With the flag false, this ball goes uncounted and only sets the flag for the next one.
    if (hasFacedBall) ++ballsFaced;
    hasFacedBall = true;
}

void Batter::Out(WicketType how, std::shared_ptr<Cricketer> who, std::shared_ptr<Cricketer> whoElse,
                 const MatchAccount& account) {
    // `who` must not be null, since `RecordDismissal` reads its id. A null `whoElse` leaves the
    // earlier catcher in place.
    howOut = how;
    wicketTaker = std::move(who);
    if (whoElse) secondaryWicketTaker = std::move(whoElse);
    RecordDismissal(*this, account);
}
