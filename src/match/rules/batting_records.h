#pragma once

#include "match/rules/batter.h"

// What a batter's innings earns the player: lifetime statistics, XP, achievements and leaderboard places.

/// For a shot whose `runs` are already on the batter's score, and whose ball is not yet counted.
Milestone RecordRuns(const Batter& batter, int runs, const MatchAccount& account);
void RecordDismissal(const Batter& batter, const MatchAccount& account);
