/*
 * Checks that pausing stops game time and sound together, and that resuming or quitting sets both
 * going again. Most tests use the practice nets, which need no set-up; the last one plays a
 * tournament fixture, because it checks where quitting leads. Clock and listener are read through
 * static functions, so the checks look at the engine's state and not at the screen.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/clock.h"
#include "journeys/journey.h"
#include "match/rules/match.h"
#include "platform/preferences.h"

using engine::AudioListener;
using engine::Key;
using engine::Time;
using test::BattingStyle;

namespace {

struct Pause : test::Journey {
    void OpenNets() {
        player.Tap("practice");
        player.WaitForButton("pause");
    }

    // The short wait lets the menu react before the next key, which the rows with several keys
    // depend on.
    void Press(const std::vector<Key>& keys) {
        for (const Key key : keys) {
            player.PressKey(key);
            player.Wait(0.1f);
        }
    }

    static size_t Deliveries() { return MatchData::match->GetInning()->balls.size(); }
    // This is not the opposite of IsRunning: if only the clock or only the sound has stopped, both
    // are false, so a half-finished pause fails either check.
    static bool IsStopped() { return Time::Scale() == 0 && AudioListener::IsPaused(); }
    static bool IsRunning() { return Time::Scale() > 0 && !AudioListener::IsPaused(); }
};

TEST_F(Pause, HoldsTheMatchUntilItIsResumed) {
    OpenNets();
    player.Tap({"pause", "scorecard", "back", "camera"});
    // Ten seconds are enough for a delivery after the resume, so thirty without one show that the
    // match stands still.
    player.Wait(30);
    EXPECT_TRUE(IsStopped());
    EXPECT_EQ(Deliveries(), 0u);
    EXPECT_EQ(platform::Prefs().GetInt("cameraAngle"), 1);

    player.Tap("resume");
    player.Wait(10);
    EXPECT_GT(Deliveries(), 0u);
}

TEST_F(Pause, AnswersKeysAndTheGamepad) {
    OpenNets();
    const struct {
        std::vector<Key> pause, resume;
    } cases[] = {
        {{Key::Escape}, {Key::Escape}},
        {{Key::PadStart}, {Key::PadStart}},
        {{Key::PadStart}, {Key::PadB}},
        {{Key::P}, {Key::Enter}},
        // Into the scorecard, back to the menu, and out.
        {{Key::Escape, Key::Down, Key::Enter, Key::Escape}, {Key::Escape}},
        {{Key::PadStart, Key::PadA}, {Key::PadA}},
    };
    for (const auto& c : cases) {
        // The trace names the failing row by its index, counted from 0.
        SCOPED_TRACE(&c - cases);
        Press(c.pause);
        EXPECT_TRUE(IsStopped());
        Press(c.resume);
        EXPECT_TRUE(IsRunning());
    }
}

TEST_F(Pause, LeavingAPausedOrSlowedMatchRestoresTimeAndSound) {
    OpenNets();
    while (Time::Scale() == 1 && player.Seconds() < 60) player.RunFrame();
    // Without a slowed clock the test would say nothing about restoring one, so it ends here if
    // none came about in time.
    ASSERT_LT(Time::Scale(), 1);
    player.Tap({"pause", "quit"});
    player.WaitForScene("Menu");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(Pause, QuittingAFixtureLeadsToItsOverview) {
    player.Tap({"tournaments", "AsiaCup", "team_14", "continue", "continue"});
    for (const char* scene : {"MatchSetup", "FirstInning"}) {
        player.WaitForScene(scene);
        player.Tap("continue");
    }
    player.WaitForScene("Match");
    player.Bat(BattingStyle::Expert, 2);
    player.Tap({"pause", "quit"});
    while (player.Scene() == "Match" || player.Scene() == "Loading") player.RunFrame();
    EXPECT_THAT(player.Scene(), testing::StartsWith("TOverview_"));
}

}  // namespace
