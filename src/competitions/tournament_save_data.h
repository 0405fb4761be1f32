#pragma once

#include <memory>
#include <vector>

#include "competitions/tournament_pool.h"
#include "engine/base/per_run.h"

/// A tournament in play and the position of its current fixture.
struct TournamentSaveData {
    std::shared_ptr<TournamentPool> tournament;
    int currentGroup = 0;
    int currentMatch = 0;
    std::shared_ptr<TeamInfo> chosenTeam;
    bool hasSetData = false;

    /// Starts `pool` with `chosenTeam` as the player's side, and hands its first fixture to `MatchData`.
    void SetData(std::shared_ptr<TournamentPool> pool);
    void SetMyTeam(std::shared_ptr<TeamInfo> team) { chosenTeam = std::move(team); }

    /// Null while there is no tournament.
    std::shared_ptr<Match> GetCurrentMatch() const;
    const std::shared_ptr<TournamentTeam>& GetMyTeam() const { return tournament->GetMyTeam(); }
    const std::shared_ptr<Group>& GetMyGroup() const { return tournament->GetMyGroup(); }
    const std::vector<std::shared_ptr<TournamentTeam>>& GetCurrentTeamsGroup() const;
    /// The sides that the match set-up offers.
    std::vector<std::shared_ptr<TournamentTeam>> GetMatchTeams() const;

    /// Draws the next round and moves to its first fixture. Returns whether the final has been played.
    bool ProcessKnockoutStages();
    /// Stores the result of `MatchData::match` into the current fixture and books it.
    void MatchFinished();
    void ClearWinner() { tournament->tournamentWinner = nullptr; }

    void Validate() const;
    SAVED_FIELDS(tournament, currentGroup, currentMatch, chosenTeam, hasSetData);
};

struct TournamentData {
    /// The tournament being played, or the career's one-fixture pool.
    static inline auto& saveData = engine::PerRun<std::shared_ptr<TournamentSaveData>>();
};
