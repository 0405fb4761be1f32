/*
 * Fills single labels from the profile and the games service. The credit label polls for as long
 * as it is enabled; the other updating labels disable themselves once they have written their
 * final text, so later changes to the profile do not reach them. The player's name is looked up
 * once, at the start.
 */
#include "profile/displays/profile_labels.h"

#include <fmt/core.h>

#include "data/download_teams_data.h"
#include "platform/games_service.h"
#include "profile/player_data.h"
#include "profile/stored_ids.h"

void GetCreditDisplay::OnUpdate() {
    // The counter runs from 33 down to -1, so the first text comes on the 35th update and the next
    // ones every 34 updates.
    if (tick < 0) {
        Self().Require<engine::Text>().text = fmt::format("{} CR", PlayerData::credits);
        tick = kFramesBetweenLooks;
    }
    --tick;
}

void GetLevelDisplay::OnUpdate() {
    const int level = PlayerData::level->GetLevelForXP(PlayerData::xpa->GetXP());
    Self().Require<engine::Text>().text = std::to_string(useNextLevelInstead ? level + 1 : level);
    // Everyone is on level 0 until a table arrives, so that answer is not the last.
    if (!PlayerData::level->goals.empty()) SetEnabled(false);
}

void GetStatistics::OnUpdate() {
    // Until the team data is there the component stays enabled and tries again on the next frame.
    if (!DownloadTeamsData::hasDownloadedData) return;
    const std::string lines = PlayerData::statistics->ToString();
    text->text = lines.empty() ? "NO STATISTICS RECORDED.\nPLAY A MATCH TO GET GOING!" : lines;
    SetEnabled(false);
}

void GetPlayerName::OnStart() {
    const auto* service = platform::Find<platform::GamesService>();
    const std::string name = service ? service->LocalUser().userName : "";
    if (!name.empty()) Self().Require<engine::Text>().text = name;
}

void GetAchievements::OnUpdate() {
    std::string lines;
    for (const auto& row : PlayerData::ach->achievements) {
        // Completion is a fraction: 0.125 is shown as 12.5%, without trailing zeros.
        lines += fmt::format("{}: {}, status: {:.15g}%\n", row->achievementName, row->description,
                             row->completion * 100);
    }
    text->text = lines.empty()
                     ? "NO ACHIEVEMENTS SAVED\n ERROR IN CODE? ERROR: achievements list exists but empty"
                     : lines;
    SetEnabled(false);
}

// The reference points into the current achievement record, so use it at once and do not keep it
// across a load.
const std::vector<int>& GetCWCWinners::Teams() const {
    return getUsedTeamsInstead ? PlayerData::ach->teamsUsedInCWC : PlayerData::ach->teamsWonCWCWith;
}

void GetCWCWinners::OnUpdate() {
    if (!DownloadTeamsData::hasDownloadedData) return;
    text->text = fmt::format("{}: {}/{}", getUsedTeamsInstead ? "Teams used in CWC" : "Teams won CWC",
                             Teams().size(), AchivementData::kChampionshipNations);
    for (const int id : Teams()) text->text += "\n" + StoredTeamName(id);
    SetEnabled(false);
}
