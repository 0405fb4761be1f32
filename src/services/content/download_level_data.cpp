/*
 * Fetches the level table when the object is made, and falls back on the built-in asset if the
 * download fails or its table is rejected. Either way the profile is saved afterwards.
 */
#include "services/content/download_level_data.h"

#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/content/download.h"

namespace {

bool Apply(const std::string& table) {
    LevelXP& level = *PlayerData::level;
    // A table that parses but leaves no goals counts as a failure too, so an empty download cannot
    // take the place of the built-in table.
    return level.DownloadFromFile(engine::Split(table, '\n')) && !level.goals.empty();
}

}  // namespace

void DownloadLevelData::OnCreate() {
    PlayerData::level->loaded = false;
    Run(GetTextFromWWW());
}

engine::Routine DownloadLevelData::GetTextFromWWW() {
    platform::HttpResponse answer;
    const platform::HttpRequest request{url};
    co_await Download(request, answer);
    if (!answer.Ok() || !Apply(answer.body)) Apply(engine::ReadAsset(dataFile));
    // Some screens load the profile afresh, and would lose the table.
    SaveLoad::Save();
}
