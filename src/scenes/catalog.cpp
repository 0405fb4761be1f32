/*
 * Builds the table that leads from a scene's name to the function that builds it. The builders are
 * only registered here, not called, and each call returns a fresh catalog by value. The names are
 * plain strings, so the compiler does not notice when one is changed here but not where the scene
 * is opened.
 */
#include "scenes/catalog.h"

#include "scenes/career/career_scene.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/match/match_scene.h"
#include "scenes/match_day/match_day_scenes.h"
#include "scenes/profile/profile_scenes.h"
#include "scenes/scenarios/scenario_scenes.h"
#include "scenes/services/adverts.h"
#include "scenes/services/services.h"
#include "scenes/settings/settings.h"
#include "scenes/tournaments/tournament_scenes.h"

namespace scenes {

engine::SceneCatalog Catalog() {
    engine::SceneCatalog catalog;
    catalog.Add("Start", BuildStart);
    catalog.Add("Menu", BuildMenu);
    catalog.Add("Roster", BuildRoster);
    catalog.Add("Loading", BuildLoading);
    catalog.Add("Tournaments", BuildTournaments);
    catalog.Add("ChooseTeam", BuildChooseTeam);
    // A family is registered by the start of its names, so one builder serves all scenes whose
    // name begins with "TOverview_".
    catalog.AddFamily("TOverview_", BuildTournamentOverview);
    catalog.Add("Champions", BuildChampions);
    catalog.Add("Defeat", BuildDefeat);
    catalog.Add("MultiplayerSetup", BuildMultiplayerSetup);
    catalog.Add("Scenarios", BuildScenarios);
    // The prefix is a shared constant, so code that puts such a name together can use the same
    // one.
    catalog.AddFamily(kSeriesScenePrefix, BuildSeriesOverview);
    catalog.Add("MatchSetup", BuildMatchSetup);
    catalog.Add("FirstInning", BuildFirstInning);
    catalog.Add("MatchEnd", BuildMatchEnd);
    catalog.Add("Match", BuildMatch);
    catalog.Add("Practice", BuildPractice);
    catalog.Add("Campaign", BuildCampaign);
    catalog.Add("Tutorial", BuildTutorial);
    catalog.Add("Profile", BuildProfile);
    catalog.Add("SaveFiles", BuildSaveFiles);
    catalog.Add("News", BuildNews);
    catalog.Add("Leaderboards", BuildLeaderboards);
    catalog.Add("AdvertisementBeforeGame", BuildAdvertisementBeforeGame);
    catalog.Add("Settings", BuildSettings);
    return catalog;
}

}  // namespace scenes
