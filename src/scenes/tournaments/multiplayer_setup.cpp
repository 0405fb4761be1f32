#include <fmt/core.h>

#include "art/ui/kit.h"
#include "competitions/current_tournament.h"
#include "competitions/go_to_tournament_overview.h"
#include "profile/xperience.h"
#include "scenes/common/scorecard.h"
#include "scenes/common/top_bar.h"
#include "scenes/match_day/match_day_scenes.h"
#include "scenes/tournaments/pieces.h"
#include "scenes/tournaments/tournament_scenes.h"

namespace scenes {

// The result screen hands over to this one at once, so the result is shown here.
void BuildMultiplayerSetup(engine::Scene& scene) {
    const League& league = CurrentLeague();
    const Match& match = *TournamentData::saveData->GetCurrentMatch();
    const art::Page page(scene, league.displayName, {.back = "Tournaments"});
    AddTitleLogo(page, league.logo);

    AddResultBanner(page.body, match)->text = OutcomeText(match);
    auto columns = art::Row(page.body).Fill();
    auto card = AddScorecard(art::Panel(columns).Fill().Pad(12));
    card->batting = match.chasingStats;
    card->TriggerLater();
    AddRewards(columns);
    page.Main("NEXT CHASE").Triggers(scene.Add("return").Add<GoToTournamentOverview>());
}

}  // namespace scenes
