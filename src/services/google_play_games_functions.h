#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "platform/games_service.h"

/// What the front end asks of the games service: signing in, its screens, and today's scores.
class GooglePlayGamesFunctions : public engine::Component {
public:
    struct ScoreWithUser {
        platform::Score score;
        platform::UserProfile profile;
    };

    /// Triggered shortly after a sign-in has ended or been skipped.
    engine::Ref<engine::Component> script;
    /// When set, a failed sign-in shows this instead of triggering `script`.
    engine::Ref<engine::Object> scriptUnsuccessfull;
    bool signsInOnStart = false;

    /// By leaderboard identifier.
    static inline auto& topPlayersToday = engine::PerRun<std::map<std::string, std::vector<ScoreWithUser>>>();
    static inline auto& myHighScoreToday = engine::PerRun<std::map<std::string, ScoreWithUser>>();

    void OnStart() override;

    /// Signs in unless the last attempt failed.
    void SignInAutomatically();
    void SignIn();

    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    static void ShowLeaderboardUI_CWCAverage();
    static void ShowLeaderboardUI_CWCRuns();
    static void ShowLeaderboardUI_CWCHighscore();
    static void ShowLeaderboardUI_CWCXP();
    static void ShowLeaderboardUI_WT20Batters();
    static void ShowLeaderboardUI_IPL2016Batters();
    static void ShowLeaderboardUI_IPL2022Batters();
    static void ShowLeaderboardUI_WT202022Batters();

    /// Reports the highest score and every achievement again, in case an earlier report was lost.
    static void UploadBestScores();

    /// Fills the board's entries of `topPlayersToday` and `myHighScoreToday`, running one callback after
    /// each, in either order. A later load's callbacks replace these.
    static void LoadWorldT20LeaderboardData(const std::string& leaderboardID,
                                            std::function<void()> onComplete,
                                            std::function<void()> onPlayerComplete);

private:
    void OnSignedIn(bool success);
    void TriggerScriptSoon();
};

/// Uploads the best scores when triggered, provided the sign-in that went before succeeded.
class BestScoreUpload : public engine::Component {
public:
    void Trigger() override;
};
