#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "competitions/group.h"

/// A whole tournament: its rules, its stages and the player's place in it. A league's authored pool holds the
/// rules only; `Load` a copy of it from `TournamentStub::NewPool`.
struct TournamentPool {
    /// The league's id; 0 for a pool that was built in code.
    int ID = 0;
    std::string name;
    /// The round-robin groups, then the knockout rounds drawn so far.
    std::vector<std::shared_ptr<Group>> groups;
    bool isGeneric = false;
    std::vector<std::shared_ptr<TeamInfo>> teamList;
    std::shared_ptr<TeamInfo> myTeam;
    std::shared_ptr<TournamentTeam> myTournamentTeam;
    std::shared_ptr<TournamentTeam> tournamentWinner;
    int overs = 10;
    int matchesAgainstEachTeamInGroup = 2;
    int qualifiersFromGroup = 2;
    int pointsPerWin = 2;
    bool chooseTeamsFromNextMatchOnly = true;
    bool oversChangeable = true;
    bool difficultyChangeable = true;
    /// Every fixture is played at `difficulty`, whatever the player has chosen.
    bool difficultyUnchangeable = false;
    Match::DifficultyMode difficulty = Match::DifficultyMode::Professional;
    int myTeam_GroupIndex = 0;
    /// Out of date once the group has been ranked.
    int myTeam_TeamIndex = 0;
    bool inKnockoutStages = false;
    bool tournamentComplete = false;
    bool tournamentStarted = false;
    bool populated = false;

    /// Deals the teams of the league called `name` into groups and builds their fixtures. Returns false, with
    /// nothing built, when there is no such league.
    bool Load();
    /// Builds and orders the group fixtures, unless that has been done.
    void PopulateMatches();
    /// Draws the next knockout round, or names the winner after the final. Returns the last stage's index
    /// and 0.
    std::array<int, 2> ProcessKnockoutStage();

    /// Does nothing for a team that has no entry.
    void SetMyTeam(const std::shared_ptr<TeamInfo>& team);
    const std::shared_ptr<TournamentTeam>& GetMyTeam();
    const std::shared_ptr<Group>& GetMyGroup() const { return groups.at(myTeam_GroupIndex); }
    /// The first fixture of that entry in the player's group; null when it has none.
    std::shared_ptr<Match> GetMyMatch(const TournamentTeam& me) const;

    const std::shared_ptr<Match>& GetMatch(int group, int matchIndex) const;
    int GetPoints(const TournamentTeam& entry) const;
    const std::vector<std::shared_ptr<TeamInfo>>& GetAllTeams() const { return teamList; }

    void Validate() const;
    SAVED_FIELDS(ID, name, groups, isGeneric, teamList, myTeam, myTournamentTeam, tournamentWinner, overs,
                 matchesAgainstEachTeamInGroup, qualifiersFromGroup, pointsPerWin,
                 chooseTeamsFromNextMatchOnly, oversChangeable, difficultyChangeable, difficultyUnchangeable,
                 difficulty, myTeam_GroupIndex, myTeam_TeamIndex, inKnockoutStages, tournamentComplete,
                 tournamentStarted, populated);

private:
    bool ImportFromMasterList();
};
