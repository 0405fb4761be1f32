#pragma once

#include "platform/local_games_service.h"

/// The local games service's own screens. They open over whichever scene is showing.
namespace scenes {

void ShowServiceAchievements(platform::LocalGamesService& service);
/// Every board when `leaderboard` is empty.
void ShowServiceLeaderboards(platform::LocalGamesService& service, const std::string& leaderboard,
                             platform::TimeSpan span);

}  // namespace scenes
