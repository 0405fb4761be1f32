/*
 * Lists the saved tournaments and series of the profile, each as a row with a delete button. A
 * row's button opens a confirmation, and agreeing runs the removal it was given and then reloads
 * the scene, which builds the list anew. Nothing here therefore has to take a single row away.
 */
#include "scenes/settings/saved_competitions.h"

#include <fmt/core.h>

#include "art/ui/kit.h"
#include "data/master_list.h"
#include "frontend/settings/settings_options.h"
#include "profile/player_data.h"

namespace scenes {

namespace {

// The result points into the master list, so it must not be kept beyond it. It is null when the
// list is not loaded or no league has that name, and callers must allow for both.
const League* LeagueNamed(const std::string& name) {
    if (!MasterList::masterList) return nullptr;
    for (const League& league : MasterList::masterList->leagues) {
        if (league.name == name) return &league;
    }
    return nullptr;
}

/// The screen is built again afterwards, without what was deleted.
std::function<void()> AskToDelete(const std::string& what, std::function<void()> remove) {
    const art::Question question{
        .title = "DELETE PROGRESS?",
        .message = fmt::format("Your progress in {} will be lost. Trophies, XP and credits are kept.", what),
        .yes = "DELETE",
        .isDangerous = true};
    // Both lambdas copy the question and the removal, because they run after this function has
    // returned.
    return [=] {
        art::Confirm(question, [=] {
            remove();
            engine::Scenes::Reload();
        });
    };
}

void AddEntry(engine::Object& list, const std::string& name, const std::string& detail,
              std::function<void()> remove) {
    const League* league = LeagueNamed(name);
    // An entry that matches no league still gets a row, with its raw name and a trophy picture.
    const std::string title = league ? league->displayName : name;
    auto row = art::ListRow(list).Height(80);
    art::Picture(row, league ? league->logo : "pictures/trophy.svg", 56);
    auto words = art::Column(row, 2).Fill().Justify(engine::Align::Center);
    art::Label(words, title).Bold();
    art::Caption(words, detail);
    art::IconButton(row, art::icon::kTrash, "delete_" + name).OnClick(AskToDelete(title, std::move(remove)));
}

const char* StageOf(const TournamentPool& pool) {
    // Completion is tested first, so a finished tournament reads FINISHED even if its knockout
    // flag is still set.
    if (pool.tournamentComplete) return "FINISHED";
    return pool.inKnockoutStages ? "KNOCKOUT STAGE" : "GROUP STAGE";
}

}  // namespace

void AddSavedCompetitions(engine::Object& section) {
    auto list =
        art::ScrollList(section, "Tournaments and series you start are kept here", art::icon::kTrophy);
    for (const auto& save : PlayerData::currentTournaments) {
        const TournamentPool& pool = *save->tournament;
        // The handler keeps a copy of the ID and no reference to the pool, which may have changed
        // or gone by the time it runs.
        AddEntry(list, pool.name, StageOf(pool), [id = pool.ID] { SettingsOptions::sDeleteTournament(id); });
    }
    for (const auto& series : PlayerData::currentSequenceMatches) {
        AddEntry(list, series->ID, fmt::format("SERIES, STARS EARNED: {}", series->starsEarned),
                 [id = series->ID] { SettingsOptions::sDeleteSequence(id); });
    }
    // The button below deletes tournaments alone, so a list with nothing but series ends here.
    if (PlayerData::currentTournaments.empty()) return;
    art::DangerButton(section, "DELETE ALL TOURNAMENTS", "delete_all", art::icon::kTrash)
        .OnClick(AskToDelete("every tournament", SettingsOptions::sDeleteAllTournaments));
}

}  // namespace scenes
