#include "journeys/journey.h"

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

}  // namespace
