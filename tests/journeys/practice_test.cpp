/*
 * Plays in the practice nets, first as a new player who is shown how to swing, then with and
 * without the developer flag to compare what the R key does.
 */
#include "journeys/journey.h"
#include "match/rules/match.h"

namespace {

using test::Journey;
using testing::AnyOf;
using testing::Contains;

TEST_F(Journey, ANewPlayerHitsBoundariesInPracticeAndLeavesAgain) {
    player.Tap("practice");
    player.WaitForScene("Practice");
    player.WaitForText("let go to swing");
    const auto balls = player.Bat(test::BattingStyle::Casual, 20);
    EXPECT_EQ(balls.size(), 20u);
    EXPECT_THAT(balls, Contains(AnyOf("4", "6")));
    EXPECT_FALSE(player.Shows("let go to swing"));

    player.Tap({"pause", "quit"});
    player.WaitForScene("Menu");
}

TEST(NextBallJourney, OnlyADevelopersKeyCallsOffABallInPlay) {
    for (const bool developer : {false, true}) {
        // The flag is fixed when the Driver is built, so each case gets its own, and the first is
        // destroyed before the second begins.
        test::Driver player(app::Flags{.developer = developer});
        player.Tap("practice");
        player.WaitForText("let go to swing");
        // Pressed twice a second, as a player keen for the next ball might.
        for (int press = 0; press < 60; ++press) {
            player.PressKey(engine::Key::R);
            player.Wait(0.5f);
        }
        // Sixty presses half a second apart span about 30 seconds, long enough for several balls
        // to run their course when R does nothing.
        const size_t booked = MatchData::match->GetInning()->balls.size();
        if (developer) {
            EXPECT_EQ(booked, 0u) << "each press bowls the ball again";
        } else {
            EXPECT_GE(booked, 4u) << "every ball left alone has a result";
        }
        EXPECT_THAT(player.Exceptions(), testing::IsEmpty());
    }
}

}  // namespace
