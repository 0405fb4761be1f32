/*
 * Handles sign-in, opens the service's own boards, and loads and uploads scores. The sign-in
 * result goes into the profile and into a setting that decides whether the next start tries again.
 * Then the screen's follow-up script is triggered. Loading a daily board sends two requests whose
 * answers are stored in shared maps before the waiting callback runs. There is one slot for each
 * kind of callback, so a new load replaces the callbacks of one still under way.
 */
#include "services/google_play_games_functions.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/debug.h"
#include "frontend/settings/settings_options.h"
#include "profile/player_data.h"
#include "services/gpg_str.h"

namespace {

using platform::GamesService;
using platform::ScorePage;
using platform::ScoreQuery;
using platform::TimeSpan;

constexpr char kAutoSignInDisabled[] = "AutoSignInDisabled";
// Passed as the fallback when reading the setting, so a first start can be told from a stored 0 or
// 1.
constexpr int kNeverTried = -99;
constexpr float kScriptDelaySeconds = 0.25f;
constexpr int kTopRows = 25;
constexpr int kRowsAroundPlayer = 5;

auto& onLeaderboardWorldT20Load = engine::PerRun<std::function<void()>>();
auto& onLeaderboardWorldT20LoadMyPlayer = engine::PerRun<std::function<void()>>();

GamesService& Service() {
    return platform::Use<GamesService>();
}

void RunOnce(std::function<void()>& callback) {
    // The slot is emptied before the call, so a callback may start another load and register a new
    // one without losing it. A second answer then finds nothing to run.
    if (const auto taken = std::exchange(callback, nullptr)) taken();
}

void TakeTopScores(const ScorePage& page) {
    // The callback runs for an empty page as well, or the board would go on waiting.
    if (page.scores.empty()) return RunOnce(onLeaderboardWorldT20Load);
    GooglePlayGamesFunctions::topPlayersToday[page.leaderboard].clear();
    std::vector<std::string> playerIds;
    for (const platform::Score& score : page.scores) playerIds.push_back(score.playerId);
    // The page is captured by value because the profiles can arrive after this function has
    // returned.
    Service().LoadUsers(playerIds, [page](const std::vector<platform::UserProfile>& profiles) {
        std::vector<GooglePlayGamesFunctions::ScoreWithUser> top;
        // Scores and profiles are paired by position, so the profiles have to come in the order of
        // the ids sent. With 25 scores and 23 profiles, the last two scores are left out.
        for (size_t i = 0; i < page.scores.size() && i < profiles.size(); ++i)
            top.push_back({page.scores[i], profiles[i]});
        GooglePlayGamesFunctions::topPlayersToday[page.leaderboard] = std::move(top);
        RunOnce(onLeaderboardWorldT20Load);
    });
}

void TakeOwnScore(const ScorePage& page) {
    if (page.playerScore) {
        // The player's entry is looked up among the page's rows, and is kept only if it is there.
        const auto own =
            std::ranges::find(page.scores, page.playerScore->playerId, &platform::Score::playerId);
        if (own != page.scores.end())
            GooglePlayGamesFunctions::myHighScoreToday[page.leaderboard] = {*own, Service().LocalUser()};
    }
    // Runs whether or not a score was found, leaving LoadUserScore to check the map.
    RunOnce(onLeaderboardWorldT20LoadMyPlayer);
}

}  // namespace

void GooglePlayGamesFunctions::OnStart() {
    if (signsInOnStart) SignInAutomatically();
}

void GooglePlayGamesFunctions::SignInAutomatically() {
    const int disabled = SettingsOptions::GetSettingValue(kAutoSignInDisabled, kNeverTried);
    if (disabled == kNeverTried) {
        Debug::LogError("FIRST TIME SIGN IN");
        // Stored before the attempt, so the next start no longer counts as the first even if no
        // answer ever comes. The answer overwrites it.
        SettingsOptions::SetSettingValue(kAutoSignInDisabled, 0);
        SignIn();
    } else if (disabled != 1) {
        Debug::LogError("AUTO LOGIN ENABLED");
        // Any value other than 1 and the first-time marker leads here.
        SignIn();
    } else if (script) {
        // Automatic sign-in is off, so the screen simply moves on without it.
        Debug::LogError("AUTO SIGN IN DISABLED");
        TriggerScriptSoon();
    }
    // Scores kept from before are dropped on every path, so boards opened later load afresh.
    topPlayersToday.clear();
    myHighScoreToday.clear();
}

void GooglePlayGamesFunctions::SignIn() {
    // Already signed in, so the screen goes on as it would after a success.
    if (PlayerData::signedInToGoogle) return TriggerScriptSoon();
    // The outcome counts even when the screen that asked has gone.
    Service().Authenticate(
        [screen = Guard([this](bool success) { OnSignedIn(success); })](bool success) mutable {
            PlayerData::signedInToGoogle = success;
            // A failure turns automatic sign-in off for later starts, and a successful SignIn
            // turns it back on.
            SettingsOptions::SetSettingValue(kAutoSignInDisabled, success ? 0 : 1);
            screen(success);
        });
}

void GooglePlayGamesFunctions::OnSignedIn(bool success) {
    // Without an object for failures, a failed sign-in continues like a success, so the screen
    // does not get stuck.
    if (!success && scriptUnsuccessfull) return scriptUnsuccessfull->SetActive(true);
    TriggerScriptSoon();
}

void GooglePlayGamesFunctions::TriggerScriptSoon() {
    if (script) script->TriggerLater(kScriptDelaySeconds);
}

void GooglePlayGamesFunctions::ShowAchievementsUI() {
    Service().ShowAchievements();
}

void GooglePlayGamesFunctions::ShowLeaderboardUI() {
    Service().ShowLeaderboards();
}

void GooglePlayGamesFunctions::ShowLeaderboardUI_CWCAverage() {
    Service().ShowLeaderboard(GPGStr::leaderboard_CWC_Average);
}

void GooglePlayGamesFunctions::ShowLeaderboardUI_CWCRuns() {
    Service().ShowLeaderboard(GPGStr::leaderboard_Runs);
}

void GooglePlayGamesFunctions::ShowLeaderboardUI_CWCHighscore() {
    Service().ShowLeaderboard(GPGStr::leaderboard_CWC_HighestBatterScore);
}

void GooglePlayGamesFunctions::ShowLeaderboardUI_CWCXP() {
    Service().ShowLeaderboard(GPGStr::leaderboard_CWC_XP);
}

void GooglePlayGamesFunctions::ShowLeaderboardUI_WT20Batters() {
    Service().ShowLeaderboard(GPGStr::leaderboard_WorldT20Batters, TimeSpan::Daily);
}

void GooglePlayGamesFunctions::ShowLeaderboardUI_IPL2016Batters() {
    Service().ShowLeaderboard(GPGStr::leaderboard_IPL2016Batters, TimeSpan::Daily);
}

void GooglePlayGamesFunctions::ShowLeaderboardUI_IPL2022Batters() {
    Service().ShowLeaderboard(GPGStr::leaderboard_IPL2022Batters, TimeSpan::Daily);
}

void GooglePlayGamesFunctions::ShowLeaderboardUI_WT202022Batters() {
    Service().ShowLeaderboard(GPGStr::leaderboard_WorldT202022Batters, TimeSpan::Daily);
}

void GooglePlayGamesFunctions::UploadBestScores() {
    const PlayerStats& stats = *PlayerData::statistics;
    const std::string& board = GPGStr::leaderboard_CWC_HighestBatterScore;
    // The tag holds two parts, such as "12-34" for cricketer 12 and 34 balls.
    // LeaderboardBatterStatObject::FromScore needs at least three, so it does not read these
    // scores.
    Service().ReportScore(stats.highestScore, board,
                          fmt::format("{}-{}", stats.highestScoreCricketer, stats.highestScoreBalls));
    PlayerData::SetLeaderboard(true, stats.highestScore, board);
    PlayerData::ach->RetryAchievements();
}

void GooglePlayGamesFunctions::LoadWorldT20LeaderboardData(const std::string& leaderboardID,
                                                           std::function<void()> onComplete,
                                                           std::function<void()> onPlayerComplete) {
    // Both callbacks are in place before the requests go out, so an answer that comes at once
    // still finds them.
    onLeaderboardWorldT20Load = std::move(onComplete);
    onLeaderboardWorldT20LoadMyPlayer = std::move(onPlayerComplete);
    Service().LoadScores({leaderboardID, ScoreQuery::Start::Top, kTopRows, TimeSpan::Daily}, TakeTopScores);
    // Asks for the rows around the player, since the player may be far below the top ones.
    // TakeOwnScore picks the right row out of them.
    Service().LoadScores(
        {leaderboardID, ScoreQuery::Start::PlayerCentered, kRowsAroundPlayer, TimeSpan::Daily}, TakeOwnScore);
}

void BestScoreUpload::Trigger() {
    // UploadBestScores does not check the sign-in itself, so it is done here.
    if (PlayerData::signedInToGoogle) GooglePlayGamesFunctions::UploadBestScores();
}
