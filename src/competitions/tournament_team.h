#pragma once

#include <memory>
#include <string>

#include "data/team_info.h"
#include "platform/nrbf/record.h"

/// One side's entry in one tournament. Groups, fixtures and the winner all share this one object.
struct TournamentTeam {
    std::shared_ptr<TeamInfo> team;
    int wins = 0;
    int losses = 0;
    int ties = 0;
    float netRunRate = 0;
    /// 2 a win and 1 a tie, whatever the tournament pays.
    int points = 0;

    TournamentTeam() = default;
    explicit TournamentTeam(std::shared_ptr<TeamInfo> side) : team(std::move(side)) {}

    void Win(bool pointsCount);
    void Lose(bool pointsCount);
    void Tie(bool pointsCount);

    int GetPoints() const { return points; }
    /// A tie is worth half a win, rounded down.
    int GetPoints(int pointsPerWin) const { return wins * pointsPerWin + ties * (pointsPerWin / 2); }
    std::string ToString() const { return team->name; }

    void Validate() const;
    SAVED_FIELDS(team, wins, losses, ties, netRunRate, points);
};
