/*
 * Builds the splash screen and the objects that start the game up. The save failure notice
 * outlives this scene, so it is added once however often the scene is built. The start-up
 * components share one object, and the services get a bare dialog box because this screen has no
 * top bar.
 */
#include "art/ui/kit.h"
#include "art/wordmark.h"
#include "data/setup_master_team_list.h"
#include "data/teams_data.h"
#include "frontend/navigation/leave_start.h"
#include "frontend/save_failure_notice.h"
#include "scenes/common/top_bar.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/services/services.h"
#include "scenes/settings/settings.h"

namespace scenes {
namespace {

/// Start can be opened again, by restoring a backup; the notice is still there from the first time.
void AddSaveFailureNotice(engine::Scene& scene) {
    if (engine::Scenes::Top().GetInChildren<SaveFailureNotice>()) return;
    auto& notice = scene.Add("save failure notice").Add<SaveFailureNotice>();
    notice.show = [](std::string text) { art::Toast(std::move(text), art::icon::kWarning); };
    // Keeping the object past this scene is what lets the check at the top find it next time.
    notice.Self().KeepAcrossScenes();
}

}  // namespace

void BuildStart(engine::Scene& scene) {
    auto screen = art::Layer(scene.Root(), "splash");
    art::AddBackdrop(screen);
    art::Wordmark(screen, 150).At(engine::kMiddle);

    AddSaveFailureNotice(scene);
    AddMusicAndSettings(scene);
    engine::Object& startUp = scene.Add("start-up");
    startUp.Add<TeamsData>();
    startUp.Add<SetupMasterTeamList>();
    startUp.Add<LeaveStart>();
    AddStartUpServices(scene, AddDialogBox(screen));
}

}  // namespace scenes
