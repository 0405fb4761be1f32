#pragma once

#include <string>

#include "match/rules/match.h"

/// Where a scenario match stands, in words. Each reads a template, a match in play and a finished one alike.
namespace situation {

/// The runs still to be scored; 0 when the match asks for no more.
int RunsNeeded(const Match& match);
/// Until the overs run out or a condition stops play.
int BallsLeft(const Match& match);

/// Whether the match is won by staying in for a number of balls.
bool IsSurvival(const Match& match);

/// "24 runs from 18 balls", "Survive 12 balls".
std::string Objective(const Match& match);
/// What would lose the match meanwhile: "Garland must stay in, 3 wickets left".
std::string Limits(const Match& match);
/// A side's innings so far: "312 & 187/6". Empty when it has not batted.
std::string Scores(const Match& match, const TeamInfo& side);

}  // namespace situation
