/*
 * Keeps a side's table record, which fixtures that do not count, such as knockout ones, leave
 * unchanged. Two wins, a tie and a loss make 5 points.
 */
#include "competitions/tournament_team.h"

void TournamentTeam::Win(bool pointsCount) {
    if (!pointsCount) return;
    ++wins;
    points += 2;
}

void TournamentTeam::Lose(bool pointsCount) {
    if (pointsCount) ++losses;
}

void TournamentTeam::Tie(bool pointsCount) {
    if (!pointsCount) return;
    ++ties;
    ++points;
}

void TournamentTeam::Validate() const {
    nrbf::Require(team != nullptr, "A tournament entry lacks its side");
}
