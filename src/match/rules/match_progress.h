#pragma once

#include <memory>

#include "match/rules/match.h"

/// When a tournament is being played, makes `match` its current fixture and saves the profile.
void SaveInTournament(const std::shared_ptr<Match>& match);

/// Stores the match in the tournament or series being played, and saves the profile. A failure is logged.
void SaveInCompetition(const std::shared_ptr<Match>& match);
