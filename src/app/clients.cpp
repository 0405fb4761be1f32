/*
 * Chooses the concrete clients for HTTP, adverts, the backend and the games service, and installs
 * each one under its platform interface. Options come from the deployment settings and are read as
 * each client is made.
 */
#include "app/clients.h"

#include "platform/backend/embedded_backend.h"
#include "platform/curl_http.h"
#include "platform/data_folder.h"
#include "platform/deployment.h"
#include "profile/player_data.h"
#include "scenes/services/games_service_screens.h"
#include "scenes/services/house_advert_screen.h"
#include "services/gpg_str.h"

namespace app {
namespace {

using platform::Deployment;
using platform::Install;

void InstallGamesService() {
    // The achievement ids handed to the service below are read after this call, so it has to stay
    // first.
    GPGStr::Configure();
    // The starting table was built before the deployment's identifiers were known.
    PlayerData::ach = AchivementData::Fresh();
    // Both stepped achievements share one constant, so changing kChampionshipNations moves both
    // goals.
    Install<platform::GamesService, platform::LocalGamesService>(platform::LocalGamesService::Options{
        .playerName = Deployment().Text("gamesService.playerName"),
        .stepsToComplete = {{GPGStr::ach_Globetrotter, AchivementData::kChampionshipNations},
                            {GPGStr::ach_ChampionOfChampions, AchivementData::kChampionshipNations}},
        .showAchievements = scenes::ShowServiceAchievements,
        .showLeaderboards = scenes::ShowServiceLeaderboards});
}

}  // namespace

void InstallClients() {
    Install<platform::HttpClient, platform::CurlHttp>(Deployment().Number("content.timeLimitSeconds"));
    Install<platform::AdvertClient, platform::HouseAdverts>(scenes::ShowHouseAdvert,
                                                            Deployment().Flag("adverts.noFill"));
    Install<platform::Backend, platform::EmbeddedBackend>(platform::DeviceFolder() / "backend.sqlite");
    InstallGamesService();
}

}  // namespace app
