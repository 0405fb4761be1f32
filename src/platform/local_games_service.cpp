/*
 * Keeps achievements and one player's daily best scores in a SQLite database, which is opened at
 * sign-in and then stays open. Stores and queries go through `Try`, which turns a closed database
 * or an `IoError` into false, so callers get a failed answer or an empty result. The database work
 * happens inside the call; only the callback goes through `Later`.
 */
#include "platform/local_games_service.h"

#include <algorithm>

#include "engine/base/wall_clock.h"
#include "platform/data_folder.h"

namespace platform {
namespace {

constexpr char kPlayerId[] = "local";
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int kDaysPerWeek = 7;

constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS achievements (
        id TEXT PRIMARY KEY, progress REAL NOT NULL DEFAULT 0, steps INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS scores (
        leaderboard TEXT, day INTEGER, value INTEGER NOT NULL, tag TEXT NOT NULL, PRIMARY KEY (leaderboard, day));
)";

int64_t Today() {
    return engine::WallClock::Now() / kSecondsPerDay;
}

/// The first and last day of a span.
std::pair<int64_t, int64_t> Days(TimeSpan span) {
    // The widest possible range takes in every stored day, so the query needs no second form.
    if (span == TimeSpan::AllTime) return {INT64_MIN, INT64_MAX};
    // Today is one of the seven days: on day 100, a week runs from 94 to 100.
    return {span == TimeSpan::Weekly ? Today() - kDaysPerWeek + 1 : Today(), Today()};
}

}  // namespace

void LocalGamesService::Authenticate(Done done) {
    try {
        // Signing in again reuses the open database. If opening throws, the next line is skipped
        // and `LocalUser` stays empty.
        if (!database_) database_.emplace(DeviceFolder() / "games-service.sqlite", kSchema);
        user_ = {kPlayerId, options_.playerName};
    } catch (const IoError& error) {
        engine::LogError(error.what());
    }
    Answer(std::move(done), database_.has_value());
}

void LocalGamesService::ReportProgress(const std::string& achievement, double progress, Done done) {
    const auto store = [&](Database& database) {
        // Every start reports the whole table again; what is no news must not cost a write.
        if (!(progress > 0)) return;
        // A completed achievement may arrive as 100 and is stored as 1, while 0.4 stays 0.4. The
        // `WHERE` leaves the row alone unless progress rises.
        database.Execute(
            "INSERT INTO achievements (id, progress) VALUES (?, ?) "
            "ON CONFLICT DO UPDATE SET progress = excluded.progress WHERE excluded.progress > progress",
            {achievement, std::min(progress, 1.)});
    };
    Answer(std::move(done), Try(store));
}

void LocalGamesService::IncrementAchievement(const std::string& achievement, int steps, Done done) {
    const auto store = [&](Database& database) {
        // Steps add up in a column of their own, apart from reported progress; `Progress` compares
        // the two.
        database.Execute(
            "INSERT INTO achievements (id, steps) VALUES (?, ?) "
            "ON CONFLICT DO UPDATE SET steps = steps + excluded.steps",
            {achievement, steps});
    };
    // Tested from left to right, so a count below 1 or an achievement without a step total fails
    // before the database is touched.
    Answer(std::move(done), steps > 0 && options_.stepsToComplete.contains(achievement) && Try(store));
}

void LocalGamesService::ReportScore(int64_t value, const std::string& leaderboard, const std::string& tag,
                                    Done done) {
    const auto store = [&](Database& database) {
        // The key is leaderboard and day, so each day keeps one row. A score that does not beat
        // today's changes nothing and still counts as success.
        database.Execute(
            "INSERT INTO scores VALUES (?, ?, ?, ?) "
            "ON CONFLICT DO UPDATE SET value = excluded.value, tag = excluded.tag WHERE excluded.value > "
            "value",
            {leaderboard, Today(), value, tag});
    };
    Answer(std::move(done), Try(store));
}

void LocalGamesService::LoadScores(const ScoreQuery& query, std::function<void(const ScorePage&)> done) {
    // `query.start` makes no difference, since there is only one player to list.
    ScorePage page{.leaderboard = query.leaderboard, .playerScore = BestScore(query.leaderboard, query.span)};
    // When no rows are wanted, the page still carries `playerScore`.
    if (page.playerScore && query.rows > 0) page.scores = {*page.playerScore};
    Later([done = std::move(done), page] { done(page); });
}

void LocalGamesService::LoadUsers(const std::vector<std::string>& playerIds,
                                  std::function<void(const std::vector<UserProfile>&)> done) {
    std::vector<UserProfile> users;
    // An unknown id gets a profile without a name, so the answers match the ids one for one.
    for (const std::string& id : playerIds) users.push_back(id == user_.id ? user_ : UserProfile{id});
    Later([done = std::move(done), users] { done(users); });
}

void LocalGamesService::ShowAchievements() {
    if (options_.showAchievements) options_.showAchievements(*this);
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboard, TimeSpan span) {
    if (options_.showLeaderboards) options_.showLeaderboards(*this, leaderboard, span);
}

double LocalGamesService::Progress(const std::string& achievement) {
    double progress = 0;
    Try([&](Database& database) {
        Rows row = database.Query("SELECT progress, steps FROM achievements WHERE id = ?", {achievement});
        if (!row.Next()) return;
        const auto total = options_.stepsToComplete.find(achievement);
        // With 3 steps of 4 this is 0.75, which wins over a reported 0.5. Without a step total
        // only the reported progress counts.
        const double stepped = total == options_.stepsToComplete.end() ? 0 : row.Real(1) / total->second;
        progress = std::clamp(std::max(row.Real(0), stepped), 0., 1.);
    });
    return progress;
}

std::optional<Score> LocalGamesService::BestScore(const std::string& leaderboard, TimeSpan span) {
    std::optional<Score> best;
    Try([&](Database& database) {
        const auto [first, last] = Days(span);
        // Among equal values the earliest day wins.
        Rows row = database.Query(
            "SELECT value, tag FROM scores WHERE leaderboard = ? AND day BETWEEN ? AND ? "
            "ORDER BY value DESC, day LIMIT 1",
            {leaderboard, first, last});
        if (row.Next()) best = Score{row.Int(0), user_.id, row.Text(1)};
    });
    return best;
}

// Errors other than `IoError` pass through to the caller.
bool LocalGamesService::Try(const std::function<void(Database&)>& work) {
    if (!database_) return false;
    try {
        work(*database_);
        return true;
    } catch (const IoError& error) {
        engine::LogError(error.what());
        return false;
    }
}

void LocalGamesService::Answer(Done done, bool success) {
    // An empty `done` is not scheduled, since calling it would throw.
    if (done) Later([done = std::move(done), success] { done(success); });
}

}  // namespace platform
