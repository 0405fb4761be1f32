/*
 * Finds registered teams by id, and loads the roster text before building the team registry.
 */
#include "data/master_list.h"

#include "data/download_teams_data.h"
#include "data/setup_master_team_list.h"

std::shared_ptr<Team> MasterList::GetTeam(int id) {
    // Indexing with [] would add an empty entry for an unknown id.
    const auto found = teamDatabase.find(id);
    return found == teamDatabase.end() ? nullptr : found->second;
}

void LoadGameData() {
    DownloadTeamsData::DownloadFromFile(TextAsset::Read(DownloadTeamsData::kRosterAsset));
    SetupMasterTeamList::SetupMasterList(nullptr);
}
