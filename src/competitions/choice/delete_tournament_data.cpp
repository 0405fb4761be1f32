/*
 * Removes the shown tournament from the profile, clears the two globals that point to the save and
 * the match being played, and then saves.
 */
#include "competitions/choice/delete_tournament_data.h"

#include "engine/scene/scene.h"
#include "profile/player_data.h"
#include "profile/save_load.h"

void DeleteTournamentData::Trigger() {
    PlayerData::DeleteTournament(*tournament->stub->pool);
    TournamentData::saveData = nullptr;
    MatchData::match = nullptr;
    SaveLoad::Save();
}

void DeleteTournamentData::OnEnable() {
    if (!tournament) tournament = engine::Scenes::Root().GetInChildren<SetTeamsFromTournament>();
}
