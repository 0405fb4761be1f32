/*
 * Waits for the roster to be announced, then loads each team and files it by ID in the registry. A
 * registry that already holds teams is left alone, so a later announcement changes nothing.
 */
#include "data/setup_master_team_list.h"

#include "competitions/tournament_save_data.h"
#include "data/master_list.h"
#include "data/teams_data.h"

void SetupMasterTeamList::OnEnable() {
    TeamsData::OnLoadedData.Subscribe(*this, [this] { SetupMasterList(masterList); });
}

void SetupMasterTeamList::OnDisable() {
    TeamsData::OnLoadedData.Unsubscribe(*this);
}

void SetupMasterTeamList::SetupMasterList(std::shared_ptr<MasterTeamList> leagues) {
    if (!MasterList::teamDatabase.empty()) return;

    MasterList::masterList = leagues ? std::move(leagues) : MasterTeamList::BuiltIn();
    for (const League& league : MasterList::masterList->leagues) {
        for (const auto& team : league.teams) {
            team->Load(false);
            // When two teams share an ID, the first one listed stays and the later one is not
            // filed.
            MasterList::teamDatabase.try_emplace(team->info->ID, team);
        }
    }
    // Later screens rely on finding a save, even an empty one.
    if (!TournamentData::saveData) TournamentData::saveData = std::make_shared<TournamentSaveData>();
    isSetup = true;
}
