#include "data/teams_data.h"

engine::Routine TeamsData::LoadPlayers() {
    // The scene gets to show itself, and its components to subscribe, first.
    co_await engine::Frames(2);
    DownloadTeamsData::DownloadFromFile(TextAsset::Read(dataFile));
    co_await engine::NextFrame();
    OnLoadedData.Raise();
}
