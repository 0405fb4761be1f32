/*
 * Puts a driver straight into a chosen match without playing through the menus, by writing the
 * game's shared match data and loading the scene.
 */
#include "driver/prepared_match.h"

#include "data/master_list.h"
#include "engine/scene/scene.h"

namespace test {
namespace {

std::shared_ptr<TournamentTeam> CopyOfSquad(int teamId, int newId) {
    // Copying the record still shares its players, so each is copied too; otherwise both sides
    // would change the same ones. An unknown team throws.
    auto side = std::make_shared<TeamInfo>(*MasterList::teamDatabase.at(teamId)->info);
    side->ID = newId;
    for (auto& cricketer : side->cricketers) cricketer = std::make_shared<Cricketer>(*cricketer);
    return std::make_shared<TournamentTeam>(side);
}

}  // namespace

std::shared_ptr<Match> MirrorMatch(int teamId, int overs, Match::DifficultyMode difficulty) {
    // The second side takes the next id, so the two stay distinguishable.
    auto match = std::make_shared<Match>("Friendly", CopyOfSquad(teamId, teamId),
                                         CopyOfSquad(teamId, teamId + 1), overs, 0, 0, true, true, 1);
    match->difficulty = difficulty;
    return match;
}

void FinishStartUp(Driver& driver) {
    driver.Wait(1);
    LoadGameData();
}

void OpenMatch(Driver& driver, std::shared_ptr<Match> match) {
    // Set before the scene loads, so the match is there when the scene starts.
    MatchData::match = std::move(match);
    engine::Scenes::Load("Match");
    driver.Wait(0.1f);
}

}  // namespace test
