#pragma once

#include <memory>

#include "match/rules/match.h"

// The referee's rules, as functions of the match record.

/// Fifty overs against a target nobody reaches, for the nets and the tutorial.
std::shared_ptr<Match> MakePracticeMatch();

/// Makes sure that the match's last innings is the chase, and that the match shares its cards.
void OpenChase(Match& match);

/// Whether the chase is over, and what `Match::CompleteMatchOutcome` needs to know about why.
struct Verdict {
    bool isOver = false;
    bool lostMatch = false;
    bool wonMatch = false;
    /// The match has no conditions to go by, so the score alone decides.
    bool useOldSystem = false;
};

Verdict JudgeChase(const Match& match);

/// The runs that the batters complete while the ball is fetched: 0 to 3.
int RunsWhileFielding(float fieldingSeconds, float fielderSpeed);

/// Whether an advert follows the over that has just ended.
bool IsAdvertDue(int legalBalls, int matchesComplete);
