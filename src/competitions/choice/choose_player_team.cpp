/*
 * Sets up a league for play. On creation the league is resolved to a stub, and either its saved
 * tournament is entered and the overview opened, or a fresh copy is built whose sides fill
 * `pool_`. Picking moves `teamIndex` through that list and redresses the preview; `Trigger` then
 * writes the chosen side and the pool into `TournamentData::saveData` and stores it in the
 * profile. `TournamentChooseSetup` fills the screen's list and logo from the same picked league.
 */
#include "competitions/choice/choose_player_team.h"

#include <algorithm>

#include "competitions/current_tournament.h"
#include "competitions/go_to_tournament_overview.h"
#include "data/master_list.h"
#include "engine/base/random.h"
#include "frontend/navigation/menu_select.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "frontend/pickers/team_tiles.h"
#include "frontend/widgets/ui_character_design.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/kx_analytics.h"

namespace {

using engine::Color;

constexpr Color kSkinTones[] = {Color::Bytes(244, 145, 134), Color::Bytes(150, 90, 10),
                                Color::Bytes(255, 200, 125), Color::Bytes(227, 145, 125),
                                Color::Bytes(204, 145, 65)};
constexpr Color kHairTones[] = {Color::Bytes(244, 200, 15), Color::Bytes(15, 12, 0), Color::Bytes(75, 55, 33),
                                Color::Bytes(150, 65, 13)};

template <int Count>
Color AnyOf(const Color (&tones)[Count]) {
    return tones[engine::Random().Range(0, Count)];
}

// The name must still be in `OnClickGoScene::parameter`, which `GoToTournamentOverview::OnEnable`
// clears unless it is set to the generic overview.
const League* PickedLeague() {
    return MasterList::masterList->GetLeagueFromName(OnClickGoScene::parameter);
}

}  // namespace

void ChoosePlayerTeam::OnCreate() {
    SaveLoad::Load();
    if (continueButton) continueButton->SetActive(false);
    // A stub set beforehand takes precedence over the picked league. With neither, an empty save
    // is entered, `pool_` stays empty and `Trigger` does nothing.
    if (const League* league = stub ? nullptr : PickedLeague()) stub = league->pool;

    const auto saved = stub ? FindSavedTournament(stub->pool->name) : nullptr;
    // This has to come before `BuildTournament`, which writes the chosen side into
    // `TournamentData::saveData`.
    EnterTournament(saved ? saved : std::make_shared<TournamentSaveData>());
    if (saved)
        goTo->Trigger();
    else if (stub)
        BuildTournament();
    hasLoaded = true;
}

void ChoosePlayerTeam::BuildTournament() {
    stub = std::make_shared<TournamentStub>(stub->NewPool());
    // A pool that fails to load leaves `pool_` empty, so no side is on show and none can be
    // picked.
    if (!stub->pool->Load()) return;
    // The entries keep the records they were built with and the registry takes new ones, so that a batting
    // order changed in this tournament stays in it.
    for (const auto& side : stub->pool->teamList)
        pool_.emplace_back(MasterList::GetTeam(side->ID))->Load(false);
    teamIndex = 0;
    TournamentData::saveData->chosenTeam = pool_.front()->info;
    DressPreview();
}

std::shared_ptr<Team> ChoosePlayerTeam::GetChosenTeam() const {
    // `teamIndex` starts at -1, which the clamp turns into the first side.
    return pool_.empty() ? nullptr : pool_.at(std::max(0, teamIndex));
}

void ChoosePlayerTeam::SetTeam(int index) {
    if (pool_.empty()) return;
    // The index wraps: among 8 sides, 8 becomes 0 and -1 becomes 7.
    teamIndex = MenuSelect::Mod(index, pool_.size());
    hasPicked_ = true;
    if (continueButton) continueButton->SetActive(OwnsTeam(GetChosenTeam()->info->ID));
    DressPreview();
}

void ChoosePlayerTeam::SetIndex(int teamID) {
    const auto found = std::ranges::find(pool_, teamID, [](const auto& team) { return team->info->ID; });
    // An unknown id passes the current index on, so it still counts as a pick and can reveal the
    // button.
    SetTeam(found != pool_.end() ? static_cast<int>(found - pool_.begin()) : teamIndex);
}

void ChoosePlayerTeam::DressPreview() const {
    if (!characterDesign) return;
    // Drawn in its own statement because C++ leaves the order of argument evaluation open; this
    // way the skin is always drawn before the hair.
    const Color skin = AnyOf(kSkinTones);
    characterDesign->Set(GetChosenTeam()->kitPrimaryColor, GetChosenTeam()->kitSecondaryColor, skin,
                         AnyOf(kHairTones));
}

void ChoosePlayerTeam::Trigger() {
    const auto team = GetChosenTeam();
    // Ownership is tested again here because `continueButton` is optional and so can't be relied
    // on to block the call.
    if (!team || !OwnsTeam(team->info->ID)) return;
    KXAnalytics::CustomEvent("chooseTeam", KXAnalytics::Table{{"chosenTeamID", team->info->ID}});
    KXAnalytics::CustomEvent("TeamChoose_" + stub->pool->name, {team->info->ID});

    team->Load(false);
    stub->pool->tournamentStarted = true;
    const auto& save = TournamentData::saveData;
    save->chosenTeam = team->info;
    // The save needs its tournament before it joins the profile's list, since
    // `FindSavedTournament` reads the name of each entry's tournament without a null check.
    save->SetData(stub->pool);
    PlayerData::AddTournamentToSave(save);
    SaveLoad::Save();
}

void TournamentChooseSetup::OnCreate() {
    const League* league = PickedLeague();
    teamSelect->SetTeams(league);
    if (league) modeImage->picture = league->logo;
}
