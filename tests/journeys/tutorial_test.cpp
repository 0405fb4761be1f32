#include "frontend/tutorial/tutorial.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "journeys/journey.h"
#include "profile/player_data.h"

using test::BattingStyle;

namespace {

struct Lessons : test::Journey {
    void Begin(const char* menuButton) {
        player.Tap(menuButton);
        player.WaitForScene("Tutorial");
        player.Tap("continue");
    }

    /// Waits for the pointer that bears `word`, and presses where it points.
    void Follow(const std::string& word, float holdSeconds) {
        player.WaitForText(word, 60);
        engine::Vec2 offset{0};
        for (const engine::Object* hint : engine::Scenes::Root().Find("coach")->Children()) {
            const engine::Object* pointer = hint->Find("pointer");
            if (pointer && pointer->IsActive()) offset = pointer->LocalPosition();
        }
        // At the driver's window size a canvas unit is a pixel.
        player.Touch(engine::Canvas::Size() / 2.f + offset * engine::Vec2{1, -1}, holdSeconds);
        player.Wait(1);
    }

    /// From the file, since the game is opened afresh.
    int SavedCredits() {
        player.Restart();
        player.WaitForScene("Menu");
        return PlayerData::credits;
    }
};

TEST_F(Lessons, FollowingTheHintsEarnsFiftyCreditsAndEndsTheOffer) {
    player.WaitForScene("Menu");
    const int before = SavedCredits();
    Begin("continue");

    Follow("TAP HERE", 0.08f);
    EXPECT_TRUE(player.Shows("Good shot"));
    Follow("TAP HERE", 0.08f);
    Follow("HOLD, THEN LET GO", 1);
    EXPECT_TRUE(player.Shows("Hit 3 shots"));
    player.Bat(BattingStyle::Leave, 2);
    EXPECT_TRUE(player.Shows("Hit 3 shots"));

    for (int balls = 0; balls < 12 && !player.Shows("SUCCESS!") && !player.Shows("+50 CR"); ++balls)
        player.Bat(BattingStyle::Expert, 1);
    player.WaitForText("+50 CR");
    player.Tap("back");
    player.WaitForScene("Menu");

    EXPECT_EQ(SavedCredits(), before + 50);
    player.Tap("continue");
    player.WaitForScene("Tournaments");
}

TEST_F(Lessons, BattingAloneTakesEveryLessonAndItsReward) {
    // A stroke played before the ball stops to wait scores, but teaches no lesson.
    constexpr int kEnoughBalls = 60;
    player.WaitForScene("Menu");
    const int before = SavedCredits();
    int rounds = 0;
    for (const BattingStyle style : {BattingStyle::Casual, BattingStyle::Expert}) {
        SCOPED_TRACE(static_cast<int>(style));
        player.Tap("tutorial");
        // It taps its way in through the introduction, and out through the reward's way forward.
        EXPECT_LT(player.Bat(style, kEnoughBalls).size(), kEnoughBalls);
        player.WaitForScene("Tournaments");
        EXPECT_EQ(SavedCredits(), before + Tutorial::kRewardCredits * ++rounds);
    }
}

TEST_F(Lessons, APlayerWhoDithersOrQuitsLosesNothingAndEarnsNothing) {
    player.WaitForScene("Menu");
    const int before = SavedCredits();
    Begin("tutorial");

    // Even the all but frozen ball gets past in the end.
    player.Wait(200);
    EXPECT_TRUE(player.Shows("1/4"));
    Follow("TAP HERE", 0.08f);
    // A finger resting on the field does not hold the bowler up.
    player.WaitForText("Watch the ball", 30);
    engine::InputFeed::SetPointer({300, 400}, true);
    player.WaitForText("2/4", 5);
    engine::InputFeed::SetPointer({300, 400}, false);

    player.Tap({"pause", "quit"});
    player.WaitForScene("Menu");
    EXPECT_EQ(SavedCredits(), before);
    player.Tap("continue");
    player.WaitForScene("Tutorial");
}

}  // namespace
