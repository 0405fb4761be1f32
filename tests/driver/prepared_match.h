#pragma once

#include <memory>

#include "driver/driver.h"
#include "match/rules/match.h"

namespace test {

/// A team against its own likeness, with no target yet. The squads are copies, free to be changed.
std::shared_ptr<Match> MirrorMatch(int teamId, int overs, Match::DifficultyMode difficulty);

/// Waits for the game's data, as a match needs.
void FinishStartUp(Driver& driver);
/// Hands `match` straight to the match scene, past the menus, and runs until the bowler is on his way.
void OpenMatch(Driver& driver, std::shared_ptr<Match> match);

}  // namespace test
