/*
 * Finds the first source that is set, takes from it a team, match or tournament, and shows what
 * `objectName` asks for on its own object. Print picks the source; the Print... methods strip a
 * prefix, ask display_keywords for a text, and turn to logo, kit or colour if there is none.
 * `hasDisplayed_` records that something was handled, which lets OnUpdate switch the component
 * off.
 */
#include "frontend/widgets/display_text_data.h"

#include "art/figures/figure.h"
#include "competitions/choice/choose_player_team.h"
#include "competitions/current_tournament.h"
#include "competitions/save_match_data_to_tournament.h"
#include "competitions/tournament_save_data.h"
#include "competitions/tournament_stub.h"
#include "data/master_list.h"
#include "engine/base/strings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/pickers/team_tiles.h"
#include "frontend/widgets/display_keywords.h"
#include "frontend/widgets/text_colors.h"
#include "match/setup/set_teams_for_match.h"
#include "profile/player_data.h"

namespace {

constexpr std::string_view kChasing = "chasing_";
constexpr std::string_view kDefending = "defending_";
constexpr std::string_view kMyTeam = "myteam_";
constexpr std::string_view kCurrentMyTeam = "tournamentMyTeam_";
constexpr engine::PixelSize kLogoPixels{256, 256};

// "chasing_teamname" with the prefix "chasing_" gives "teamname". The result is a view into `name`
// and must not outlive it.
std::optional<std::string_view> Rest(std::string_view name, std::string_view prefix) {
    return name.starts_with(prefix) ? std::optional(name.substr(prefix.size())) : std::nullopt;
}

void ShowLogo(engine::Object& object, const Team& team) {
    // A flat image takes the picture itself; a mesh needs it as a texture. An object with neither
    // is left alone.
    if (auto* image = object.Get<engine::Image>())
        image->picture = team.logoSprite;
    else if (auto* mesh = object.Get<engine::MeshRenderer>())
        mesh->material.texture = engine::Texture::FromAsset(team.logoSprite, kLogoPixels);
}

void ShowKit(engine::Object& object, const Team& team) {
    // A figure below the object wears the whole kit, while a plain mesh can take only the shirt
    // colour.
    if (auto* figure = object.GetInChildren<art::Figure>())
        figure->kit = art::KitOf(team);
    else if (auto* mesh = object.Get<engine::MeshRenderer>())
        mesh->material.color = team.kit.shirt;
}

void ShowKitNameColor(engine::Object& object, const Team& team) {
    if (auto* text = object.Get<engine::Text>())
        text->color = team.kitNameColour;
    else
        TintRenderer(object, team.kitNameColour);
}

}  // namespace

void DisplayTextData::OnEnable() {
    if (onEnableInstead) Print();
}

void DisplayTextData::OnUpdate() {
    if (onEnableInstead) return;
    // Starting from 3, four frames count down to -1 and the fifth prints.
    if (waitFrames_ >= 0) {
        --waitFrames_;
        return;
    }
    Print();
    // As long as nothing has been displayed the component stays enabled and tries again next
    // frame.
    if (disableAfterLoadOnce && hasDisplayed_) SetEnabled(false);
}

void DisplayTextData::Print() {
    // A source that is set but not ready ends the search; later sources are not tried in its
    // place.
    if (team) {
        PrintTeam(objectName, *team->info);
    } else if (setTeamsForMatch) {
        if (!setTeamsForMatch->hasLoaded) return;
        PrintEntry(kChasing, setTeamsForMatch->chasing.get());
        PrintEntry(kDefending, setTeamsForMatch->defending.get());
    } else if (tournamentStub) {
        if (tournamentStub->pool && tournamentStub->pool->tournamentStarted)
            PrintTournament(*tournamentStub->pool);
    } else if (!tournamentSaveDataName.empty()) {
        PrintSavedTournaments();
    } else if (choosePlayerTeam) {
        if (const auto chosen = choosePlayerTeam->GetChosenTeam()) PrintTeam(objectName, *chosen->info);
    } else if (postMatchStats) {
        for (const std::string_view side : {kChasing, kDefending}) {
            // At most one side matches. The keyword goes straight to PrintMatch, so only "score"
            // and "overs" give a text here, not the team keywords.
            const auto keyword = Rest(objectName, side);
            if (keyword && postMatchStats->finishedMatch)
                PrintMatch(*keyword, *postMatchStats->finishedMatch);
        }
    } else if (teamChooseDisplay) {
        if (teamChooseDisplay->team) PrintTeam(objectName, *teamChooseDisplay->team->info);
    } else if (matchReferee && MatchData::match) {
        PrintEntry(kChasing, MatchData::match->chasing.get());
        PrintEntry(kDefending, MatchData::match->defending.get());
    }
}

void DisplayTextData::Print(const std::string& s) {
    if (auto* solid = Self().Get<engine::Text3D>())
        solid->text = s;
    else if (auto* flat = Self().Get<engine::Text>())
        flat->text = s;
    else
        return;
    // Not reached when the object has no text component, so such a print does not count as
    // displayed.
    hasDisplayed_ = true;
}

void DisplayTextData::PrintEntry(std::string_view prefix, const TournamentTeam* entry) {
    if (const auto keyword = Rest(objectName, prefix); keyword && entry) PrintTeam(*keyword, *entry->team);
}

void DisplayTextData::PrintTeam(std::string_view keyword, const TeamInfo& info) {
    if (const auto text = display_keywords::TeamText(keyword, info)) return Print(*text);
    // The info holds names and players; the logo, kit and colours come from the master list entry
    // with the same ID.
    const auto look = MasterList::GetTeam(info.ID);
    if (keyword.starts_with("teamlogo")) {
        if (look) ShowLogo(Self(), *look);
    } else if (engine::Contains(keyword, "teamkit")) {
        if (look) ShowKit(Self(), *look);
    } else if (keyword.starts_with("kitnumber")) {
        if (look) ShowKitNameColor(Self(), *look);
    } else {
        // A keyword that belongs to no team may be about the match in progress, such as
        // "chasing_score". PrintMatch then sets the displayed flag itself, if it finds a text.
        if (MatchData::match) PrintMatch(keyword, *MatchData::match);
        return;
    }
    // Reached for logo, kit and number colour even if the master list has no such team, so the
    // component does not go on trying.
    hasDisplayed_ = true;
}

void DisplayTextData::PrintMatch(std::string_view keyword, const Match& match) {
    // The side is read from `objectName`, because `keyword` may have lost its prefix by now.
    // Anything without "chasing_" in front is taken as the first innings.
    if (const auto text = display_keywords::MatchText(keyword, match, objectName.starts_with(kChasing)))
        Print(*text);
}

void DisplayTextData::PrintTournament(TournamentPool& pool) {
    if (const auto text = display_keywords::TournamentText(objectName, pool)) return Print(*text);
    if (objectName.starts_with(kMyTeam)) return PrintEntry(kMyTeam, pool.GetMyTeam().get());
    // From here on the entries come from the current tournament, whichever pool was passed in;
    // "myteam_" above uses the given pool.
    TournamentPool* current = CurrentTournament();
    if (!current) return;
    if (objectName.starts_with(kCurrentMyTeam)) return PrintEntry(kCurrentMyTeam, current->GetMyTeam().get());
    PrintEntry("winners_", current->tournamentWinner.get());
}

void DisplayTextData::PrintSavedTournaments() {
    if (tournamentSaveDataName == "CURRENTTOURNAMENT") {
        if (TournamentPool* current = CurrentTournament()) PrintTournament(*current);
        return;
    }
    // The loop does not stop at a match: if several saved tournaments share the name, the last one
    // with something to print is what stays on show.
    for (const auto& saved : PlayerData::currentTournaments) {
        if (saved->tournament && saved->tournament->name == tournamentSaveDataName)
            PrintTournament(*saved->tournament);
    }
}
