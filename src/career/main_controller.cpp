/*
 * Listens for the loaded team data while enabled, then waits for the download, builds the
 * cricketers and sets up the menus, in that order.
 */
#include "career/main_controller.h"

#include "data/teams_data.h"

namespace QN {

void MainController::OnEnable() {
    TeamsData::OnLoadedData.Subscribe(*this, &MainController::Setup);
}

void MainController::OnDisable() {
    TeamsData::OnLoadedData.Unsubscribe(*this);
}

// Checks once a frame, and goes straight on if the download has already finished.
engine::Routine MainController::WaitForCricketerDownload() {
    while (!DownloadTeamsData::hasDownloadedData) co_await engine::NextFrame();
    DownloadTeamsData::MakeAllCricketers("All");
    menuSystemController->Setup();
}

}  // namespace QN
