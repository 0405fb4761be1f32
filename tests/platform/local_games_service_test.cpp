/*
 * Checks the achievements and scores that a local games service keeps in its database file.
 * Signing in comes first, and a second service on the same sandbox stands for the next run of the
 * game. The sandbox's clock decides which day a score belongs to.
 */
#include "platform/local_games_service.h"

#include <gtest/gtest.h>

#include "platform/data_folder.h"
#include "support/sandbox.h"

namespace {

using platform::LocalGamesService;
using platform::TimeSpan;

constexpr int kDay = 24 * 60 * 60;

LocalGamesService SignedIn() {
    LocalGamesService service({.stepsToComplete = {{"tour", 4}}});
    service.Authenticate({});
    return service;
}

TEST(LocalGamesService, KeepsTheHighestProgressAcrossRuns) {
    test::Sandbox sandbox;
    {
        auto service = SignedIn();
        for (const double progress : {0.25, 0.5, 0.1}) service.ReportProgress("runs", progress);
        // A report of 100 is held at 1, and the later 0 does not lower it.
        for (const double progress : {100., 0.}) service.ReportProgress("fifty", progress);
        // Of four steps 1 + 2 are counted and the -1 is ignored, which gives 0.75.
        for (const int steps : {1, 2, -1}) service.IncrementAchievement("tour", steps);
    }
    auto service = SignedIn();
    EXPECT_EQ(service.Progress("runs"), 0.5);
    EXPECT_EQ(service.Progress("fifty"), 1);
    EXPECT_EQ(service.Progress("tour"), 0.75);
    EXPECT_EQ(service.Progress("unheard of"), 0);
}

TEST(LocalGamesService, KeepsTheBestTaggedScoreOfEachDay) {
    test::Sandbox sandbox;
    auto service = SignedIn();
    const auto best = [&](TimeSpan span) {
        return service.BestScore("bat", span).value_or(platform::Score{}).tag;
    };
    service.ReportScore(90, "bat", "ancient");
    // The scores fall on days 0, 7 and 8, so on the last day the first is too old for the week and
    // the second for the day.
    sandbox.now += 7 * kDay;
    service.ReportScore(70, "bat", "yesterday");
    sandbox.now += kDay;
    EXPECT_EQ(best(TimeSpan::Daily), "");

    service.ReportScore(31, "bat", "early");
    service.ReportScore(52, "bat", "today");
    // Equals the best score without a tag, and must not displace the tagged one.
    service.ReportScore(52, "bat");
    service.ReportScore(40, "bat", "worse");
    service.ReportScore(99, "other", "elsewhere");
    EXPECT_EQ(best(TimeSpan::Daily), "today");
    EXPECT_EQ(best(TimeSpan::Weekly), "yesterday");
    EXPECT_EQ(best(TimeSpan::AllTime), "ancient");
}

TEST(LocalGamesService, AnswersLaterAndFailsWithoutItsDatabase) {
    test::Sandbox sandbox;
    const auto blocked = platform::DeviceFolder() / "games-service.sqlite";
    // A folder in place of the database file keeps it from being opened.
    std::filesystem::create_directories(blocked);
    LocalGamesService service;
    std::vector<bool> answers;
    const auto signInAndReport = [&] {
        service.Authenticate([&](bool success) { answers.push_back(success); });
        service.ReportScore(10, "bat", "", [&](bool success) { answers.push_back(success); });
    };

    signInAndReport();
    std::filesystem::remove(blocked);
    // The same service must recover once the folder is gone, without being built anew.
    signInAndReport();
    EXPECT_TRUE(answers.empty());
    service.Poll();
    // All four answers wait for the poll and come in the order of the requests.
    EXPECT_EQ(answers, (std::vector{false, false, true, true}));
}

}  // namespace
