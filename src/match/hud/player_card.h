#pragma once

#include <string>
#include <vector>

#include "match/rules/batter.h"

/// First name, last name, runs, balls, two empty lines, fours and sixes.
std::vector<std::string> MilestoneCardLines(const Batter& batter);
/// The same, with the catcher and the bowler in the empty lines.
std::vector<std::string> WicketCardLines(const Batter& batter);
