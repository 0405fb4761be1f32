#pragma once

#include <map>

#include "platform/games_service.h"
#include "platform/sqlite.h"

namespace platform {

/// A games service with one player, kept on this device. A leaderboard holds that player's best score of
/// each UTC day.
class LocalGamesService : public GamesService {
public:
    struct Options {
        std::string playerName = "You";
        /// How many increments complete each incremental achievement.
        std::map<std::string, int> stepsToComplete;
        /// The game draws the service's screens. An empty `leaderboard` asks for all of them.
        std::function<void(LocalGamesService&)> showAchievements;
        std::function<void(LocalGamesService&, const std::string& leaderboard, TimeSpan)> showLeaderboards;
    };

    LocalGamesService() = default;
    explicit LocalGamesService(Options options) : options_(std::move(options)) {}

    void Authenticate(Done done) override;
    UserProfile LocalUser() const override { return user_; }

    void ReportProgress(const std::string& achievement, double progress, Done done = {}) override;
    void IncrementAchievement(const std::string& achievement, int steps, Done done = {}) override;
    void ReportScore(int64_t value, const std::string& leaderboard, const std::string& tag = "",
                     Done done = {}) override;

    void LoadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> done) override;
    void LoadUsers(const std::vector<std::string>& playerIds,
                   std::function<void(const std::vector<UserProfile>&)> done) override;

    void ShowAchievements() override;
    void ShowLeaderboards() override { ShowLeaderboard(""); }
    void ShowLeaderboard(const std::string& leaderboard, TimeSpan span = TimeSpan::AllTime) override;

    // For the service's own screens.

    /// From 0 to 1.
    double Progress(const std::string& achievement);
    std::optional<Score> BestScore(const std::string& leaderboard, TimeSpan span);

private:
    /// Runs `work` on the database. False when nobody is signed in or, with an error line, when it fails.
    bool Try(const std::function<void(Database&)>& work);
    void Answer(Done done, bool success);

    Options options_;
    /// Open while signed in.
    std::optional<Database> database_;
    UserProfile user_;
};

}  // namespace platform
