/*
 * Counts a bowler's balls, leaving out wides, formats his figures, and requires a cricketer on
 * each record because lookups by id read him unchecked.
 */
#include "match/rules/bowler.h"

#include <fmt/core.h>

Bowler::Bowler(std::shared_ptr<TeamInfo> team, std::shared_ptr<Cricketer> cricketer)
    : CricketPlayer{.myTeam = std::move(team), .myCricketer = std::move(cricketer)} {}

void Bowler::EndBall(bool lastBallWide) {
    if (!lastBallWide) ++ballsBowled;
}

std::string Bowler::PrintStats() const {
    return fmt::format("{}-{}", wickets, runs);
}

void Bowler::Validate() const {
    nrbf::Require(myCricketer != nullptr, "A bowler has no cricketer");
}
