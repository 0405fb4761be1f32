#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/client.h"

namespace platform {

struct UserProfile {
    std::string id;
    std::string userName;
};

struct Score {
    int64_t value = 0;
    std::string playerId;
    /// Free text that the game attached to the score.
    std::string tag;
};

enum class TimeSpan { Daily, Weekly, AllTime };

struct ScoreQuery {
    enum class Start { Top, PlayerCentered };

    std::string leaderboard;
    Start start = Start::Top;
    int rows = 25;
    TimeSpan span = TimeSpan::Daily;
};

/// A stretch of a leaderboard, best first. Empty when the load failed.
struct ScorePage {
    std::string leaderboard;
    std::vector<Score> scores;
    std::optional<Score> playerScore;
};

/// Sign-in, achievements and leaderboards. Reports and loads fail while nobody is signed in.
class GamesService : public Client {
public:
    /// Told whether the request succeeded. May be empty.
    using Done = std::function<void(bool)>;

    virtual void Authenticate(Done done) = 0;
    /// Empty until signed in.
    virtual UserProfile LocalUser() const = 0;

    /// `progress` is 100 for a completed achievement, or a fraction of 1. It never goes down.
    virtual void ReportProgress(const std::string& achievement, double progress, Done done = {}) = 0;
    virtual void IncrementAchievement(const std::string& achievement, int steps, Done done = {}) = 0;
    virtual void ReportScore(int64_t value, const std::string& leaderboard, const std::string& tag = "",
                             Done done = {}) = 0;

    virtual void LoadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> done) = 0;
    /// Answers in the order asked.
    virtual void LoadUsers(const std::vector<std::string>& playerIds,
                           std::function<void(const std::vector<UserProfile>&)> done) = 0;

    /// The service's own screens.
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowLeaderboard(const std::string& leaderboard, TimeSpan span = TimeSpan::AllTime) = 0;
};

}  // namespace platform
