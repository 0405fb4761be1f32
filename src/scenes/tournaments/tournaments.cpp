/*
 * Builds the menu of leagues, with a tile for each one that is listed and the player's trophy
 * count at the end of the grid. A tile joins the league's fixed details with what the player has
 * done there: a saved tournament, if there is one, and the titles won. Pressing it hands the
 * league's name to OpenLeague.
 */
#include <fmt/core.h>

#include <algorithm>

#include "art/ui/kit.h"
#include "competitions/current_tournament.h"
#include "data/master_list.h"
#include "profile/player_data.h"
#include "scenes/common/top_bar.h"
#include "scenes/tournaments/pieces.h"
#include "scenes/tournaments/tournament_scenes.h"

namespace scenes {
namespace {

void AddStanding(engine::Object& row, const League& league) {
    // May come back empty, so each use below tests it first. Without a save, the row shows the
    // number of teams and no crest.
    const auto saved = FindSavedTournament(league.name);
    // Every win is an entry of its own in the list, so a league whose ID is there three times
    // shows "WON x3". A single win shows plain "WON".
    const auto titles = std::ranges::count(PlayerData::tournamentsWon, league.ID);
    if (saved) {
        const bool isOver = saved->tournament->tournamentComplete;
        art::Chip(row, isOver ? "FINISHED" : "IN PROGRESS", isOver ? art::kControl : art::kAccent);
    } else {
        art::Caption(row, fmt::format("{} TEAMS", league.teams.size()));
    }
    // Pushes the titles and the crest to the far end, away from the state of the tournament.
    art::Spacer(row);
    if (titles > 0) art::Chip(row, titles > 1 ? fmt::format("WON x{}", titles) : "WON", art::kGold);
    if (saved) art::Picture(row, LogoOf(*saved->GetMyTeam()), 32);
}

void AddLeagueTile(engine::Object& grid, const League& league) {
    auto tile = art::Panel(grid).Named(league.name).Fill().Pad({14, 12}).Gap(4);
    tile.Gradient(art::kControl.WithAlpha(0.95f), art::kPanel.WithAlpha(0.95f));
    // The name is copied, so the handler doesn't depend on the league reference when the press
    // comes.
    tile.OnClick([name = league.name] { OpenLeague(name); });

    auto top = art::Row(tile, 12).Fill();
    art::Picture(top, league.logo).Size(engine::Share(0.36f), engine::kFill);
    auto words = art::Column(top, 2).Fill().Justify(engine::Align::Center);
    art::Heading(words, league.displayName, 30)->format.wrap = true;
    art::Paragraph(words, league.tagline, 15)->format.lineSpacing = 1.25f;
    AddStanding(art::Row(tile, 8).Height(32), league);
}

void AddTrophyCount(engine::Object& grid) {
    auto count = art::Row(grid).Fill().Justify(engine::Align::Center);
    art::Picture(count, "pictures/trophy.svg", 84).At(engine::kMiddle);
    art::Stat(count, "TROPHIES WON", std::to_string(PlayerData::trophies.size()), 64)
        .Width(140)
        .At(engine::kMiddle);
}

}  // namespace

void BuildTournaments(engine::Scene& scene) {
    const art::Page page(scene, "TOURNAMENTS", {.back = "Menu"});
    AddTopBar(page);
    auto grid = art::Grid(page.body, 4, 14).Fill();
    for (const League& league : MasterList::masterList->leagues) {
        // A league left out here stays in the master list and can still be found by name.
        if (league.isListed) AddLeagueTile(grid, league);
    }
    // Added after the tiles so that it takes the cell behind the last of them.
    AddTrophyCount(grid);
}

}  // namespace scenes
