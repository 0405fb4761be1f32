#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competitions/tournament_team.h"
#include "match/rules/match.h"

/// One stage of a tournament: a round-robin group or a knockout round.
struct Group {
    std::string name;
    std::vector<std::shared_ptr<TeamInfo>> importTeams;
    std::vector<std::shared_ptr<TournamentTeam>> teams;
    /// In playing order.
    std::vector<std::shared_ptr<Match>> matches;
    /// The entries that go through, once `CalculateWinners` has run.
    std::vector<std::shared_ptr<TournamentTeam>> winners;
    int numberAdvancingTeams = 0;
    int pointsPerWin = 0;

    Group() = default;
    /// Makes a new entry for each side, from the registry's team of that id.
    Group(std::string name, const std::vector<std::shared_ptr<TeamInfo>>& sides, int numberAdvancingTeams,
          int pointsPerWin);
    /// Shares the given entries.
    Group(std::string name, std::vector<std::shared_ptr<TournamentTeam>> entries, int numberAdvancingTeams,
          int pointsPerWin);

    /// Ranks `teams` in place, by points and then by batting skill, and fills `winners`: from the top of the
    /// table or, in a knockout round, with the sides that won their fixtures.
    void CalculateWinners();
    int GetPoints(const TournamentTeam& entry) const { return entry.GetPoints(pointsPerWin); }
    /// "Quarter-finals", "Semi-finals" or "Final".
    bool IsKnockoutRound() const;

    void Validate() const;
    SAVED_FIELDS(name, importTeams, teams, matches, winners, numberAdvancingTeams, pointsPerWin);
    SAVED_AS_NULL_WHEN_EMPTY(importTeams, winners);
};
