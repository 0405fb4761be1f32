// Plays ten-over chases with the scripted batter and prints how they went. Run it through tools/balance.

#include <fmt/core.h>

#include <ctime>
#include <map>

#include "driver/prepared_match.h"
#include "engine/base/strings.h"
#include "match/field/bowling/delivery.h"
#include "match/rules/first_inning.h"

namespace {

using Difficulty = Match::DifficultyMode;

constexpr int kOvers = 10;
/// The sides take turns, from the strongest nation to the weakest.
constexpr int kNations = 16;
// These must match the result texts of the driver exactly, since tallies count by text. A result
// not listed here still counts as a ball but gets no column.
constexpr const char* kResults[] = {".", "1", "2", "3", "4", "6", "wd", "bowled", "caught"};

struct Tally {
    int balls = 0, runs = 0;
    std::map<std::string, int> results;

    void Add(const std::string& result, int runsScored) {
        ++balls;
        runs += runsScored;
        ++results[result];
    }
    // The lower bound of 1 gives 0 instead of a division by zero when a group faced no balls.
    // Looking up a result adds it with count 0, which is why this is not const. With 3 bowled in
    // 60 balls it returns 5.
    double Percent(const std::string& result) { return 100.0 * results[result] / std::max(balls, 1); }
    // Runs per ball, then wickets per hundred balls: 90 runs and 3 wickets in 60 balls print as
    // "1.50 / 5.0".
    std::string RunsAndWickets() {
        return fmt::format("{:.2f} / {:.1f}", 1.0 * runs / std::max(balls, 1),
                           Percent("bowled") + Percent("caught"));
    }
};

struct Series {
    int chases = 0, wins = 0;
    Tally all, pace, spin, rightHanders, leftHanders, rightArm, leftArm;
};

/// Every side plays with each pairing of hands in turn, so that hands can be compared apart from skill.
std::shared_ptr<Match> MakeChase(int number, Difficulty difficulty) {
    // The division comes first, so chases 0 to 3 use nation 1, 4 to 7 nation 2, and 64 starts over
    // at nation 1. A count that is a multiple of 64 therefore weighs all nations and hands
    // equally.
    auto match = test::MirrorMatch(1 + number / 4 % kNations, kOvers, difficulty);
    // Batters alternate every chase and bowlers every two, so chases 0 to 3 pair right with right,
    // left with right, right with left and left with left, naming the batters first.
    for (const auto& batter : match->chasing->team->cricketers) batter->bat_RightHanded = number % 2 == 0;
    for (const auto& bowler : match->defending->team->cricketers) bowler->bowl_RightHanded = number % 4 < 2;
    match->SetupFirstInning(FirstInning::GetTargetScore(*match), 5);
    return match;
}

// Result i must belong to ball i of the inning; more results than balls makes the access throw.
// Each ball enters four tallies: the total, one by bowling type, one by batting hand and one by
// bowling arm.
void Count(Series& series, const Match& match, const std::vector<std::string>& results) {
    ++series.chases;
    series.wins += match.outcome == Match::MatchOutcome::Chasing;
    for (size_t i = 0; i < results.size(); ++i) {
        const BallData& ball = *match.GetInning()->balls.at(i);
        const Cricketer& bowler = *ball.bowler->myCricketer;
        for (Tally* tally :
             {&series.all, delivery::IsSpin(bowler.bowl_Type) ? &series.spin : &series.pace,
              ball.batter->myCricketer->bat_RightHanded ? &series.rightHanders : &series.leftHanders,
              bowler.bowl_RightHanded ? &series.rightArm : &series.leftArm})
            tally->Add(results[i], ball.runsScored);
    }
}

void PrintHeading() {
    fmt::print("| difficulty | style | won % |");
    for (const char* result : kResults) fmt::print(" {} |", result);
    fmt::print(
        " bowled by pace | by spin | right-handers | left-handers | right-arm | left-arm | x real time |\n");
    fmt::print("|");
    // The ten extra columns are the three before the results and the seven after them. PrintRow
    // must keep the same number and order.
    for (size_t column = 0; column < std::size(kResults) + 10; ++column) fmt::print("---|");
    fmt::print("\n");
}

void PrintRow(Difficulty difficulty, const std::string& style, Series& series, double speed) {
    fmt::print("| {} | {} | {:.0f} |", ToString(difficulty), style, 100.0 * series.wins / series.chases);
    for (const char* result : kResults) fmt::print(" {:.1f} |", series.all.Percent(result));
    fmt::print(" {:.1f} | {:.1f} |", series.pace.Percent("bowled"), series.spin.Percent("bowled"));
    for (Tally* hand : {&series.rightHanders, &series.leftHanders, &series.rightArm, &series.leftArm})
        fmt::print(" {} |", hand->RunsAndWickets());
    fmt::print(" {:.0f} |\n", speed);
}

void Play(Difficulty difficulty, const std::string& style, int chases) {
    test::Driver driver;
    test::FinishStartUp(driver);
    Series series;
    for (int number = 0; number < chases; ++number) {
        const auto match = MakeChase(number, difficulty);
        test::OpenMatch(driver, match);
        // Bat finishes before Count's body runs, and Count holds the match by reference, so it
        // sees the final outcome and all the balls.
        Count(series, *match, driver.Bat(test::BattingStyleNamed(style), 1000));
    }
    // A run in which the game raised an exception prints no row, so its figures cannot be mistaken
    // for a result.
    if (!driver.Exceptions().empty()) throw std::runtime_error(driver.Exceptions().front());
    // Game time is divided by the processor time of the whole process, start-up included: 600 game
    // seconds in 3 processor seconds print as 200.
    PrintRow(difficulty, style, series, driver.Seconds() / (1.0 * std::clock() / CLOCKS_PER_SEC));
}

Difficulty DifficultyNamed(const std::string& name) {
    for (const Difficulty known : {Difficulty::Amateur, Difficulty::Professional, Difficulty::Legend}) {
        if (ToString(known) == name) return known;
    }
    throw std::runtime_error("no difficulty is named \"" + name + "\"");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Without arguments only the heading appears, so rows from separate runs can be placed
        // under one heading.
        if (argc == 1) {
            PrintHeading();
            return 0;
        }
        // A wrong argument count and an unreadable number both become 0 and end in the same
        // message. This also keeps PrintRow from dividing by zero chases.
        const int chases = argc == 4 ? engine::ParseInt(argv[1]).value_or(0) : 0;
        if (chases <= 0) throw std::runtime_error("give a number of chases, a difficulty and a style");
        // An unknown difficulty throws here before a driver is built, while the style is first
        // looked up when a chase is batted.
        Play(DifficultyNamed(argv[2]), argv[3], chases);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "runchase-balance: {}\n", error.what());
        return 1;
    }
}
