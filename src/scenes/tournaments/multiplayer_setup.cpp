/*
 * Builds the screen that closes a tournament match, with its result line, the chasing side's
 * batting card and a button that goes on to the tournament overview.
 */
#include "art/ui/kit.h"
#include "competitions/go_to_tournament_overview.h"
#include "match/hud/scorecard_list_batting.h"
#include "match/result/match_outcome_display.h"
#include "scenes/match_day/match_day_scenes.h"
#include "scenes/tournaments/pieces.h"
#include "scenes/tournaments/tournament_scenes.h"

namespace scenes {

// The result screen hands over to this one at once, so the result is shown here.
void BuildMultiplayerSetup(engine::Scene& scene) {
    // Throws when no tournament is being played, before anything is added to the scene.
    const League& league = CurrentLeague();
    // The match is dereferenced unchecked, so the save must have a current match.
    const Match& match = *TournamentData::saveData->GetCurrentMatch();
    const art::Page page(scene, league.displayName, {.back = "Tournaments"});
    AddTitleLogo(page, league.logo);

    const ResultPanels result = AddResultPanels(page.body, match);
    result.outcome.text = MatchOutcomeDisplay::ResultLine(match, PlayerData::TournamentType::Tournament);
    result.scorecard.batting = match.chasingStats;
    page.Main("CONTINUE").Triggers(scene.Add("return").Add<GoToTournamentOverview>());
}

}  // namespace scenes
