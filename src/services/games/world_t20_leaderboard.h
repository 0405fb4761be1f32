#pragma once

#include <array>
#include <string>

#include "services/games/ui_world_t20_batter_stats.h"

/// Today's best innings in one tournament.
class WorldT20Leaderboard : public engine::Component {
public:
    enum class BatterLeaderboard { WorldT202016, IPL2016, IPL2022, WorldT202022 };
    enum Row { kFirst, kSecond, kOwn, kRowCount };

    /// By `Row`. The second is also the template of the grid's rows.
    std::array<engine::Ref<UI_WorldT20BatterStats>, kRowCount> batterStats;
    /// When set, it lists every place from the second on.
    engine::Ref<engine::Object> gridLayoutMassiveList;
    /// When set, it is shown once the board has turned out to be empty.
    engine::Ref<engine::Object> emptyNotice;
    BatterLeaderboard thisLeaderboard = BatterLeaderboard::WorldT202016;
    std::string leaderboardID;

    static const std::string& IdOf(BatterLeaderboard board);

    void OnStart() override;
    void LoadHighScores();
    void LoadUserScore();

private:
    void ShowRow(Row row, bool shown);
    void ShowGrid(bool shown);
};
