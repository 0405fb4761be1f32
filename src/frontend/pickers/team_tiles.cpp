/*
 * Builds a tile for each side of a league and decides what a press on it does. A tile's
 * TeamChooseDisplay carries the side, which the other components read to pick it, offer it for
 * sale or show a mark.
 */
#include "frontend/pickers/team_tiles.h"

#include "competitions/current_tournament.h"
#include "engine/base/random.h"
#include "frontend/pickers/set_teams_change.h"

void ScrollTeamSelect::SetTeams(const League* league) {
    prototype->Self().SetActive(false);
    if (!league) return;
    for (const auto& team : league->teams) {
        engine::Object& tile = prototype->Self().Copy(parent.Get());
        tile.name = "team_" + std::to_string(team->info->ID);
        tile.Require<TeamChooseDisplay>().team = team;
        // The tile is shown only once it has its name and side.
        tile.SetActive(true);
    }
}

void ChooseTeamCarousel::ClickedTeam() {
    setTeamsChange->SetChosenTeam(teamBlock->team->info->ID);
}

void ChooseTeamCarousel::TryUnlockTeam() {
    setTeamsChange->TryUnlockTeam(teamBlock->team->info->ID);
}

void ChooseTeamCarousel::Trigger() {
    OwnsTeam(teamBlock->team->info->ID) ? ClickedTeam() : TryUnlockTeam();
}

void ChooseRandomTeam::OnStart() {
    // The options must not be empty, since at throws for any index then.
    teamChoose->team = options.at(engine::Random().Range(0, static_cast<int>(options.size())));
}

void DisableLockedTeams::OnUpdate() {
    if (displayTeam && displayTeam->team) teamID = displayTeam->team->info->ID;
    // With keepActiveIfLocked, a locked side gives false != true and shows the mark; an owned one
    // gives true != true and hides it. An id of 0 changes nothing.
    if (teamID > 0) Self().SetActive(OwnsTeam(teamID) != keepActiveIfLocked);
}
