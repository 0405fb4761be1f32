/*
 * Shows achievements and best scores of the local games service in popups that are built anew from
 * its current data. `Open` makes each popup on the scene root and destroys it when it is left, so
 * nothing is refreshed or reused. A leaderboard request shows one board in three time spans when
 * `Boards` lists its id, and otherwise a table of all the listed boards.
 */
#include "scenes/services/games_service_screens.h"

#include <fmt/core.h>

#include <algorithm>

#include "art/ui/kit.h"
#include "engine/base/strings.h"
#include "profile/player_data.h"
#include "services/gpg_str.h"

namespace scenes {
namespace {

using platform::LocalGamesService;
using platform::TimeSpan;

constexpr float kWideWidth = 1160;
// Sets the order of the table's columns and of a board's cards. Captions and cells are filled by
// loops over this same array, which keeps them aligned.
constexpr std::pair<TimeSpan, const char*> kSpans[] = {
    {TimeSpan::Daily, "TODAY"}, {TimeSpan::Weekly, "7 DAYS"}, {TimeSpan::AllTime, "ALL TIME"}};

struct Board {
    std::string id, name;
};

std::vector<Board> Boards() {
    return {
        {GPGStr::leaderboard_CWC_HighestBatterScore, "Highest score"},
        {GPGStr::leaderboard_Runs, "Total runs"},
        {GPGStr::leaderboard_CWC_XP, "Experience"},
        {GPGStr::leaderboard_Matches, "Matches played"},
        {GPGStr::leaderboard_CWC_Average, "Batting average"},
        {GPGStr::leaderboard_WorldT20Batters, "World T20 2016 batters"},
        {GPGStr::leaderboard_IPL2016Batters, "NPL 2016 batters"},
        {GPGStr::leaderboard_IPL2022Batters, "NPL 2022 batters"},
        {GPGStr::leaderboard_WorldT202022Batters, "World T20 2022 batters"},
    };
}

art::Popup Open(const LocalGamesService& service, std::string title, float width) {
    art::Popup popup(engine::Scenes::Root(), std::move(title), width);
    const std::string player = service.LocalUser().userName;
    art::Counter(popup.header, art::icon::kUser, player.empty() ? "NOT SIGNED IN" : player, art::kSky);
    // The handler keeps its own copy of the root, because the local `popup` is gone by the time of
    // the click.
    popup.AddBack().OnClick([root = popup.root] { root.Self().Destroy(); });
    popup.root.Self().SetActive(true);
    return popup;
}

// A score of 0 reads as "-", the same as no score in that span.
std::string BestAsText(LocalGamesService& service, const std::string& leaderboard, TimeSpan span) {
    const auto best = service.BestScore(leaderboard, span);
    return best && best->value != 0 ? engine::Grouped(best->value) : "-";
}

void AddAchievement(engine::Object& list, const AchievementInfo& info, double progress) {
    const bool earned = progress >= 1;
    auto row = art::ListRow(list).Height(96);
    auto medal =
        art::Shape(row, earned ? art::kGold : art::kNight).Size(60, 60).Round(30).At(engine::kMiddle);
    art::Icon(medal, earned ? art::icon::kTrophy : art::icon::kLock, 28, earned ? art::kNight : art::kMuted)
        .At(engine::kMiddle);
    auto words = art::Column(row, 4).Fill().Justify(engine::Align::Center);
    art::Label(words, info.achievementName).Bold().Ink(earned ? art::kGold : art::kInk);
    art::Paragraph(words, info.description, 16);
    if (earned || progress == 0) return;
    art::ProgressBar(words, static_cast<float>(progress)).Height(6);
    // The cast cuts off the fraction: 0.999 reads 99%, so an unearned achievement does not claim
    // 100%.
    art::Heading(row, fmt::format("{}%", static_cast<int>(progress * 100)), 28).Ink(art::kAccent);
}

void ShowAllBoards(LocalGamesService& service) {
    const art::Popup popup = Open(service, "ALL BOARDS", 900);
    std::vector columns{art::Table::NameColumn("BOARD")};
    for (const auto& [span, caption] : kSpans) columns.push_back({caption, 130});
    const art::Table table(popup.body, columns);
    for (const Board& board : Boards()) {
        // The name and the three spans make four cells, to match the four columns above.
        std::vector cells{board.name};
        for (const auto& [span, caption] : kSpans) cells.push_back(BestAsText(service, board.id, span));
        table.Add(cells);
    }
}

}  // namespace

void ShowServiceAchievements(LocalGamesService& service) {
    // Progress is asked for once and then shared by order, count and rows. The pointers borrow
    // from `PlayerData::ach` and are used within this call alone.
    std::vector<std::pair<double, const AchievementInfo*>> rows;
    for (const auto& info : PlayerData::ach->achievements)
        rows.emplace_back(service.Progress(info->GPGID), info.get());
    // Highest progress first: 0.4, 1, 0, 1 becomes 1, 1, 0.4, 0. The sort is stable and looks at
    // progress alone, so ties keep the order of the achievement list.
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row.first; });
    // The same threshold as in `AddAchievement`, so the title's count agrees with the gold rows.
    const auto earned = std::ranges::count_if(rows, [](const auto& row) { return row.first >= 1; });

    const art::Popup popup =
        Open(service, fmt::format("ACHIEVEMENTS  {} / {}", earned, rows.size()), kWideWidth);
    auto list = art::ScrollList(popup.body, "No achievements yet").AsGrid(2).Height(engine::kFit);
    for (const auto& [progress, info] : rows) AddAchievement(list, *info, progress);
}

void ShowServiceLeaderboards(LocalGamesService& service, const std::string& leaderboard, TimeSpan span) {
    const auto boards = Boards();
    const auto board = std::ranges::find(boards, leaderboard, &Board::id);
    if (board == boards.end()) return ShowAllBoards(service);

    const art::Popup popup = Open(service, engine::ToUpper(board->name), 760);
    auto cards = art::Row(popup.body);
    for (const auto& [cardSpan, caption] : kSpans) {
        auto card = art::ListRow(cards).Fill().Height(170).Justify(engine::Align::Center);
        art::Stat(card, caption, BestAsText(service, leaderboard, cardSpan), 72);
        // `span` decides just this highlight; the scores of the three spans are shown in any case.
        art::Highlight(card, cardSpan == span);
    }
}

}  // namespace scenes
