/*
 * Builds a page with a daily board under tabs on one side, a list of all-time records on the other
 * and a sign-in control in the top bar. One table, kDailyBoards, drives the tabs: its titles name
 * them, and a tab's number is the index of the entry to show. Choosing a tab empties the holder
 * and builds a new WorldT20Leaderboard there, which receives its blank, hidden rows through its
 * fields. Most other buttons lead straight to functions of GooglePlayGamesFunctions.
 */
#include <fmt/core.h>

#include "art/ui/kit.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "scenes/services/services.h"
#include "services/games/show_hide_google_play_games.h"
#include "services/games/world_t20_leaderboard.h"
#include "services/google_play_games_functions.h"
#include "services/server_settings.h"

namespace scenes {
namespace {

using Games = GooglePlayGamesFunctions;
using enum WorldT20Leaderboard::BatterLeaderboard;

// `takesScores` defaults to true, so an entry names it just to close a board. Here it changes
// nothing but the advice in the empty notice.
struct DailyBoard {
    WorldT20Leaderboard::BatterLeaderboard board;
    const char* tournament;
    void (*showHistory)();
    bool takesScores = true;
};

// The order here is the order of the tabs, and the first entry is the one on show when the page
// opens.
constexpr DailyBoard kDailyBoards[] = {
    {WorldT202016, "WORLD T20 2016", Games::ShowLeaderboardUI_WT20Batters},
    {IPL2016, "NPL 2016", Games::ShowLeaderboardUI_IPL2016Batters},
    {IPL2022, "NPL 2022", Games::ShowLeaderboardUI_IPL2022Batters},
    {WorldT202022, "WORLD T20 2022", Games::ShowLeaderboardUI_WT202022Batters, false},
};

/// `size` is that of the batter's surname and score; the rest of the row follows it.
art::Node<UI_WorldT20BatterStats> AddInnings(engine::Object& parent, const char* caption, float size) {
    // The measures follow from `size`: 76 gives a vertical padding of 19, a crest 121.6 square and
    // a first name at 57, while 36 gives 9, 57.6 and 27.
    auto row =
        art::ListRow(parent).Pad({art::kPanelPadding, size / 4}).With<UI_WorldT20BatterStats>().Hidden();
    // The crest is hidden separately from the row, so revealing the row does not by itself reveal
    // a picture that has no image yet.
    auto crest = art::Box(row).Size(size * 1.6f, size * 1.6f).At(engine::kMiddle).Hidden();
    row->batterObject = crest;
    row->teamLogo = art::Picture(crest, "");

    auto names = art::Column(row, 0).Fill().Justify(engine::Align::Center);
    auto byline = art::Row(names, art::kSmallGap);
    art::Caption(byline, caption).Ink(art::kAccent);
    row->username = art::Caption(byline, "");
    auto batter = art::Row(names, size / 5);
    row->firstname = art::Heading(batter, "", size * 0.75f).Ink(art::kMuted);
    row->lastname = art::Heading(batter, "", size * 0.75f);

    auto figures = art::Column(row, 0).Justify(engine::Align::Center);
    row->score = art::Heading(figures, "", size).Ink(art::kGold).RightAligned();
    row->strikerate = art::Caption(figures, "").RightAligned();
    return row;
}

art::Node<> AddEmptyNotice(engine::Object& parent, const DailyBoard& daily) {
    auto notice = art::Column(parent, art::kSmallGap).Fill().Justify(engine::Align::Center).Hidden();
    art::Icon(notice, art::icon::kTrophy, 72, art::kControl).At(engine::kMiddle);
    art::Heading(notice, "NO SCORES TODAY").Centered();
    // The threshold is read while the board is being built, so a changed setting shows up when a
    // tab is next chosen.
    const std::string advice =
        fmt::format("Pass {} with any batter in this tournament, on Legend difficulty.",
                    ServerSettings::GetInt(ServerSettings::BATTERHIGHSCORETHRESHOLD));
    art::Paragraph(notice, daily.takesScores ? advice : "This board is not open for scores.").Centered();
    return notice;
}

/// Only one board can be loading at a time, so each tab builds its board afresh.
void ShowDailyBoard(engine::Object& holder, const DailyBoard& daily) {
    // The old board has to go first, or the new one would be added beside it in the same holder.
    holder.DestroyChildren();
    auto panel = art::Section(holder, "TODAY'S BEST INNINGS").With<WorldT20Leaderboard>();
    art::SecondaryButton(panel.Part<engine::Widget>("header"), "HISTORY", "history", art::icon::kCalendar)
        .OnClick(daily.showHistory);
    panel->thisLeaderboard = daily.board;
    panel->emptyNotice = AddEmptyNotice(panel, daily);

    // The calls run in the order the parts stack in the section. The player's own row comes after
    // the scrolling list and outside it, so it does not scroll away with the others.
    panel->batterStats[WorldT20Leaderboard::kFirst] =
        AddInnings(panel, "TOP SCORE", 76).Gradient(art::kControl, art::kRaised).Outline(art::kGold);
    panel->batterStats[WorldT20Leaderboard::kSecond] = AddInnings(panel, "", 36);
    panel->gridLayoutMassiveList = art::ScrollList(panel).Hidden();
    panel->batterStats[WorldT20Leaderboard::kOwn] = AddInnings(panel, "YOUR BEST", 44);
}

void AddRecords(engine::Object& parent) {
    const struct {
        const char *name, *label, *icon;
        void (*show)();
    } records[] = {
        {"highest_score", "Highest score", art::icon::kFire, Games::ShowLeaderboardUI_CWCHighscore},
        {"runs", "Total runs", art::icon::kTrend, Games::ShowLeaderboardUI_CWCRuns},
        {"xp", "Experience", art::icon::kStar, Games::ShowLeaderboardUI_CWCXP},
    };
    auto list = art::ScrollList(art::Section(parent, "ALL TIME").Width(330));
    // Each entry becomes one button, so a further record needs just another line in the table
    // above.
    for (const auto& record : records) {
        auto row = art::ListButton(list, record.name).Height(84).OnClick(record.show);
        art::Icon(row, record.icon, 24, art::kAccent);
        art::Label(row, record.label).Fill();
        art::Icon(row, art::icon::kNext, 18, art::kMuted);
    }
}

void AddSignIn(engine::Object& parent) {
    // The label is made before the button because the sign-in component is given it below as its
    // `scriptUnsuccessfull`; the scene change is its `script`.
    auto failure = art::Label(parent, "Signing in failed. Try again later.").Ink(art::kBad).Hidden();
    auto button = art::SecondaryButton(parent, "SIGN IN", "sign_in", art::icon::kSignIn);
    button.With<ShowHideGooglePlayGames>()->showIfNotSignedIn = true;
    auto reload = button.With<OnClickGoScene>();
    reload->sceneName = "!reset";
    auto games = button.With<Games>();
    games->script = reload;
    games->scriptUnsuccessfull = failure;
    button.OnClick(*games, &Games::SignIn);
}

}  // namespace

void BuildLeaderboards(engine::Scene& scene) {
    art::Page page(scene, "LEADERBOARDS", {.back = "Menu"});
    AddSignIn(page.topBar);

    std::vector<std::string> tournaments;
    for (const DailyBoard& daily : kDailyBoards) tournaments.push_back(daily.tournament);
    auto tabs = art::Tabs(page.body, tournaments);
    auto columns = art::Row(page.body).Fill();
    auto holder = art::Box(columns).Fill();
    ShowDailyBoard(holder, kDailyBoards[0]);
    // The holder's handle is captured by copy because the local variable is gone by the time a tab
    // is tapped. The tab number is used unchecked, so the tabs must match the table one for one,
    // as they do when built from it.
    tabs->onChosen.Subscribe(*holder, [holder](int tab) { ShowDailyBoard(holder, kDailyBoards[tab]); });
    AddRecords(columns);

    art::SecondaryButton(page.footer, "ACHIEVEMENTS", "achievements", art::icon::kMedal)
        .OnClick(Games::ShowAchievementsUI);
    page.Main("ALL BOARDS").OnClick(Games::ShowLeaderboardUI);
}

}  // namespace scenes
