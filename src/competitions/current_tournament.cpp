/*
 * Holds the shared state changes and lookups for the tournament being played. `EnterTournament`
 * switches the globals over to a save, and the other functions answer questions about that save,
 * the profile's lists or a single fixture without changing them.
 */
#include "competitions/current_tournament.h"

#include <algorithm>

#include "career/campaign.h"
#include "data/master_list.h"
#include "profile/player_data.h"

void EnterTournament(std::shared_ptr<TournamentSaveData> save) {
    TournamentData::saveData = std::move(save);
    PlayerData::currentTournamentType = PlayerData::TournamentType::Tournament;
    // With this flag left on, `GoToTournamentOverview::OverviewScene` would lead to the campaign
    // instead of the tournament.
    QN::Campaign::setTeams = false;
    QN::Campaign::myTeam = QN::Campaign::theirTeam = nullptr;
    QN::Campaign::myTeamTeam = QN::Campaign::theirTeamTeam = nullptr;
}

TournamentPool* CurrentTournament() {
    return TournamentData::saveData ? TournamentData::saveData->tournament.get() : nullptr;
}

std::shared_ptr<TournamentSaveData> FindSavedTournament(const std::string& leagueName) {
    for (const auto& saved : PlayerData::currentTournaments) {
        // Each saved entry must have a tournament, as it is read without a null check.
        if (saved->tournament->name == leagueName) return saved;
    }
    return nullptr;
}

bool OwnsTeam(int teamId) {
    return std::ranges::count(PlayerData::unlockedTeams, teamId) ||
           std::ranges::count(PlayerData::purchasedTeams, teamId);
}

std::string LogoOf(const TournamentTeam& entry) {
    const auto team = MasterList::GetTeam(entry.team->ID);
    return team ? team->logoSprite : "";
}

bool Involves(const Match& fixture, int teamId) {
    return fixture.chasing->team->ID == teamId || fixture.defending->team->ID == teamId;
}

int LatestStageReached(TournamentPool& pool) {
    const auto isMine = [&](const auto& entry) { return entry->team->ID == pool.GetMyTeam()->team->ID; };
    // Walks back from the last stage until one lists the player's side: with four stages and the
    // side in the first two, it goes 3, 2, 1 and returns 1. Stage 0 is returned without being
    // searched, and a pool without groups gives -1.
    int stage = static_cast<int>(pool.groups.size()) - 1;
    while (stage > 0 && std::ranges::none_of(pool.groups[stage]->teams, isMine)) --stage;
    return stage;
}

int GroupCount(const TournamentPool& pool) {
    // The projection is counted against false, which makes it the number of stages that are not
    // knockout rounds.
    return static_cast<int>(std::ranges::count(pool.groups, false, &Group::IsKnockoutRound));
}
