#pragma once

#include "match/rules/chase.h"
#include "match/rules/match_account.h"

// What a whole match adds to the player's profile and tells the online services.

/// Marks the match started and opens its XP list. A resumed match keeps the list it has.
void RecordMatchStart(const MatchAccount& account);

/// Decides the match, updates statistics, leaderboards and achievements, and closes the account. The profile
/// is not saved: the result screen does that, together with the competition.
void RecordMatchEnd(const MatchAccount& account, const Verdict& verdict);
