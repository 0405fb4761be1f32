#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/team.h"

struct TournamentStub;

/// An authored competition.
struct League {
    /// What code and saved tournaments know it by; players see `displayName`.
    std::string name;
    std::string displayName;
    /// One line for the league's tile.
    std::string tagline;
    /// An asset name.
    std::string logo;
    /// The tournament as authored, before any team is dealt into it.
    std::shared_ptr<TournamentStub> pool;
    std::vector<std::shared_ptr<Team>> teams;
    int groupCount = 1;
    /// Stored in trophies and saved tournaments.
    int ID = 0;
    /// Uses the shared overview scene and not one of its own.
    bool isGeneric = false;
    /// Offered on the tournaments menu. The others are the career's clubs and the scenario series' trophies.
    bool isListed = false;
};

/// Every authored league, and through them every authored team.
struct MasterTeamList {
    std::vector<League> leagues;

    /// The teams come back not yet loaded. Throws `DataError`.
    static std::shared_ptr<MasterTeamList> Read(const TextAsset& leagueTable, const TextAsset& teamTable);
    /// The game's own leagues.
    static std::shared_ptr<MasterTeamList> BuiltIn();

    /// Each logs an error and answers null when there is no such league.
    const League* GetLeagueFromName(std::string_view name) const;
    const League* GetLeagueFromID(int id) const;
};
