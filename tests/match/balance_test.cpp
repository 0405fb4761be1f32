/*
 * Simulates series of chases and holds the share of wins and the mix of ball results within wide
 * limits. Play gathers the results that Percent then counts, so it has to run first.
 */
#include <algorithm>

#include "match/field_fixture.h"
#include "match/rules/first_inning.h"

namespace {

using enum Match::DifficultyMode;
using enum test::BattingStyle;
using testing::AllOf;
using testing::Ge;
using testing::Le;

/// A coarse alarm for a change that upsets the game; tools/balance gives the real figures.
class Balance : public test::Field {
protected:
    static constexpr int kChases = 16;

    /// Returns the share that were won.
    double Play(Match::DifficultyMode difficulty, test::BattingStyle style) {
        double wins = 0;
        for (int i = 0; i < kChases; ++i) {
            match = test::MirrorMatch(1 + i, 10, difficulty);
            // Spreads the targets evenly from easy to hard: the fraction runs from 0.5/16, about
            // 0.03, to 15.5/16, about 0.97.
            match->SetupFirstInning(FirstInning::GetTargetScore(*match, (i + 0.5f) / kChases), 5);
            Open();
            std::ranges::copy(player.Bat(style, 1000), std::back_inserter(balls));
            wins += match->outcome == Match::MatchOutcome::Chasing;
        }
        return wins / kChases;
    }

    double Percent(const char* result) const {
        // Counts over the balls of every Play in the same test; with none bowled it would divide
        // zero by zero.
        return 100.0 * std::ranges::count(balls, result) / balls.size();
    }

    std::vector<std::string> balls;
};

TEST_F(Balance, ACasualBatterWinsOnAmateurButLegendTakesAnExpert) {
    // Of 16 chases, 0.7 means at least 12 wins, and 0.4 at most 6 or at least 7.
    EXPECT_GE(Play(Amateur, Casual), 0.7);
    EXPECT_LE(Play(Legend, Casual), 0.4);
    EXPECT_GE(Play(Legend, Expert), 0.4);
}

TEST_F(Balance, AnOrdinaryInningsHasEveryKindOfBall) {
    Play(Professional, Casual);
    for (const char* result : {".", "1", "2", "3", "4", "6", "bowled", "caught"})
        EXPECT_THAT(Percent(result), AllOf(Ge(1), Le(50))) << result;
    EXPECT_THAT(Percent("wd"), AllOf(Ge(1), Le(10)));
}

TEST_F(Balance, LeavingEveryBallIsPunished) {
    Play(Professional, Leave);
    EXPECT_THAT(Percent("bowled"), AllOf(Ge(10), Le(45)));
}

}  // namespace
