/*
 * Works out the overview scene for the competition in play and opens it through the loading
 * screen. The competition type picks the branch: a sequence is named by its ID, while a tournament
 * leads to the campaign, the generic overview or one named after its pool.
 */
#include "competitions/go_to_tournament_overview.h"

#include "career/campaign.h"
#include "competitions/sequence_matches_data.h"
#include "competitions/tournament_save_data.h"
#include "frontend/navigation/loading_screen.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "profile/player_data.h"
#include "services/adverts/watch_cross_promo.h"

std::optional<std::string> GoToTournamentOverview::OverviewScene() const {
    if (PlayerData::currentTournamentType == PlayerData::TournamentType::Sequence) {
        if (!SeqData::sequence) return std::nullopt;
        // A sequence without an ID has no overview of its own and leads to the menu.
        return SeqData::sequence->ID.empty() ? "Menu" : "SOverview_" + SeqData::sequence->ID;
    }
    if (!TournamentData::saveData || !TournamentData::saveData->tournament) return std::nullopt;
    if (QN::Campaign::setTeams) return "Campaign";
    const TournamentPool& pool = *TournamentData::saveData->tournament;
    return "TOverview_" + (gotoGenericOverview || pool.isGeneric ? "Generic" : pool.name);
}

void GoToTournamentOverview::Trigger() {
    // The exchange runs first, so the one chance is used up even when there is no promo or it has
    // nothing to show. The next press goes straight on.
    if (!std::exchange(hasWatchedCrossPromo_, true) && crossPromo && crossPromo->Show()) {
        return crossPromo->Self().SetActive(true);
    }
    // The loading scene's last target would be the match that has just ended.
    LoadingScreen::Open(OverviewScene().value_or("Menu"));
}

void GoToTournamentOverview::OnEnable() {
    if (!gotoGenericOverview) OnClickGoScene::parameter.clear();
}

void GoToTournamentOverview::OnStart() {
    // Started with the scene so that an offer can be ready by the first press.
    if (crossPromo) Run(crossPromo->DownloadAdsSettings(/*hideOnFinish=*/true));
}
