/*
 * Plays the scenario series, where stars earned in one match open the next, and checks the stated
 * terms, unfinished matches and the final reward. The usual path opens a series, walks out through
 * the set-up, bats and returns to the series screen; PlayUntil repeats it until a match has the
 * stars asked for. Progress is read from the static SeqData and MatchData, so a series must be
 * open, or a match begun, before the helpers that use them are called.
 */
#include <fmt/core.h>

#include "competitions/scenarios/situation.h"
#include "engine/base/strings.h"
#include "journeys/journey.h"
#include "profile/player_data.h"

namespace {

using test::BattingStyle;

struct ScenarioJourney : test::Journey {
    static constexpr int kWholeInnings = 100;

    void OpenSeries(const char* id) {
        player.Tap({"scenarios", id});
        player.WaitForButton("match_0");
    }

    /// A player who has earned some XP is thanked for it on the way in.
    void Reopen() {
        player.Restart();
        player.Tap("back");
    }

    /// From the series screen, past the set-up, to the bowler's run-up.
    void WalkOut(const char* button = "continue") {
        player.Tap(button);
        player.WaitForScene("MatchSetup");
        player.Tap("continue");
        player.WaitForScene("Match");
        player.Wait(1);
    }

    /// An advert or an offer may stand between the result and the series.
    void ReturnToSeries() {
        // Each round tries back first and continue otherwise, then runs up to 60 frames. Both
        // loops stop as soon as a series overview appears, because another tap on back would leave
        // the series again.
        for (int second = 0; second < 90 && !player.Scene().starts_with("SOverview_"); ++second) {
            if (!player.TryTap("back")) player.TryTap("continue");
            for (int frame = 0; frame < 60 && !player.Scene().starts_with("SOverview_"); ++frame)
                player.RunFrame();
        }
        player.WaitForButton("continue");
    }

    /// Gives up after so many attempts that only a goal out of reach would get there.
    void PlayUntil(int index, int stars) {
        constexpr int kMostAttempts = 25;
        // A match that already has enough stars is not played. Running out of attempts raises no
        // failure here, so callers have to check the stars or what they unlock.
        for (int attempt = 0; StarsOf(index) < stars && attempt < kMostAttempts; ++attempt) {
            player.Tap(fmt::format("match_{}", index));
            // The score stated before the match must appear again once play begins, which holds
            // both screens to the same starting point.
            const std::string stated = StatedScore();
            WalkOut();
            EXPECT_THAT(player.Texts(), testing::Contains(stated));
            player.Bat(BattingStyle::Expert, kWholeInnings);
            ReturnToSeries();
        }
    }

    /// The innings being played, as the series screen gives it.
    std::string StatedScore() const {
        const Match& match = *SeqData::sequence->GetCurrentMatch()->match;
        const std::string scores = situation::Scores(match, *match.chasing->team);
        EXPECT_TRUE(player.Shows(scores.empty() ? "Yet to bat" : scores));
        // The last word is the innings in progress: "250 & 19/2" would give "19/2". A side that
        // has yet to bat starts from 0/0.
        return scores.empty() ? "0/0" : engine::Split(scores, ' ').back();
    }

    // An index beyond the series makes at() throw instead of reading past the end.
    static int StarsOf(int index) { return SeqData::sequence->matches.at(index)->bestStar; }
    static int BallsBowled() { return MatchData::match->GetInning()->GetBallsBowled(); }

    /// Unlocks the second match of the Ashes, then closes the game one ball into a replay of the first.
    void LeaveAMatchUnfinished() {
        OpenSeries("Ashes");
        PlayUntil(0, 1);
        player.Tap("match_0");
        WalkOut();
        player.Bat(BattingStyle::Leave, 1);
        player.Wait(3);
        Reopen();
        OpenSeries("Ashes");
        // The match allows 12 balls, so one ball bowled leaves 11. Seeing that after a restart
        // shows that the ball was saved.
        player.WaitForText("from 11 balls");
    }
};

TEST_F(ScenarioJourney, StarsUnlockTheNextMatchAndOutlastARestart) {
    OpenSeries("Ashes");
    EXPECT_FALSE(player.CanTap("match_1"));
    EXPECT_TRUE(player.Shows("Need\n1 more"));
    player.Tap("padlock");
    EXPECT_TRUE(player.Shows("more stars in this series to open this match"))
        << "a locked match explains itself";
    PlayUntil(0, 1);
    // Built from the stars actually won, as an expert may earn more than the one asked for.
    const std::string stars = fmt::format("{} / 27", StarsOf(0));
    EXPECT_TRUE(player.CanTap("match_1"));

    Reopen();
    OpenSeries("Ashes");
    EXPECT_TRUE(player.Shows(stars));
    EXPECT_TRUE(player.CanTap("match_1"));
    EXPECT_FALSE(player.CanTap("restart"));
    player.Tap("match_0");
    EXPECT_TRUE(player.Shows("PLAY AGAIN"));
    player.Tap("match_1");
    EXPECT_FALSE(player.Shows("PLAY AGAIN"));
}

TEST_F(ScenarioJourney, TheTermsAreFixedAndShownFromTheSetUpToTheResult) {
    OpenSeries("Ashes");
    player.Tap({"match_0", "continue"});
    player.WaitForText("10 runs from 12 balls");
    EXPECT_TRUE(player.Shows("312 & 204"));
    // A scenario dictates its overs and difficulty, so the set-up must not let the player change
    // them.
    for (const char* fixed : {"overs", "difficulty"}) EXPECT_FALSE(player.CanTap(fixed)) << fixed;
    player.Tap({"continue", "pause"});
    player.WaitForText("With 7 wickets in hand");
    player.Bat(BattingStyle::Leave, kWholeInnings);
    player.WaitForText("FAILED SCENARIO");
    EXPECT_TRUE(player.Shows("312 & 204"));
    EXPECT_TRUE(player.Shows("With 7 wickets in hand"));
    ReturnToSeries();
    EXPECT_TRUE(player.Shows("0 / 27"));

    // Two steps back leave the series and the list of series. A practice match begun after that
    // must not inherit the scenario's terms.
    player.Tap({"back", "back", "practice", "pause"});
    EXPECT_FALSE(player.Shows("wickets in hand"));
}

TEST_F(ScenarioJourney, AMatchInProgressIsResumedOrRestarted) {
    LeaveAMatchUnfinished();
    player.Tap("match_0");
    WalkOut();
    EXPECT_EQ(BallsBowled(), 1);

    // Quitting keeps the match in progress, which is why a restart is on offer afterwards.
    player.Tap({"pause", "quit", "restart"});
    WalkOut();
    EXPECT_EQ(BallsBowled(), 0);
    // A restart returns to the scenario's own opening score, not to an empty scoreboard.
    EXPECT_TRUE(player.Shows("172/3"));
}

TEST_F(ScenarioJourney, ChoosingAnotherMatchAsksBeforeDroppingTheOneInProgress) {
    LeaveAMatchUnfinished();
    // Going back declines the change, and the match in progress keeps its 11 remaining balls.
    player.Tap({"match_1", "back"});
    EXPECT_TRUE(player.Shows("from 11 balls"));

    player.Tap({"match_1", "continue"});
    for (const char* gone : {"RESTART MATCH", "RESUME MATCH"}) EXPECT_FALSE(player.Shows(gone));
    WalkOut();
    EXPECT_EQ(BallsBowled(), 0);
    EXPECT_TRUE(player.Shows("19/2"));
}

TEST_F(ScenarioJourney, AMatchThatWasOnlyChosenCanBeCleared) {
    OpenSeries("Subcontinent");
    player.Tap({"match_0", "continue", "back", "finish"});
    EXPECT_EQ(PlayerData::FindSequenceMatches("Subcontinent")->LastPlayedMatch(), nullptr);
    EXPECT_FALSE(player.CanTap("finish"));
    // The series must still be playable from its continue button after the choice was cleared.
    WalkOut();
}

struct WholeSeries : ScenarioJourney, testing::WithParamInterface<const char*> {};

TEST_P(WholeSeries, StartsAtItsStatedScoresAndYieldsEveryStarToAnExpert) {
    OpenSeries(GetParam());
    for (int index = 0; index < std::ssize(SeqData::sequence->matches); ++index) {
        PlayUntil(index, 3);
        // Stops at the first shortfall, since later matches may stay locked without these stars
        // and could not be played.
        ASSERT_EQ(StarsOf(index), 3) << "match " << index;
    }
    // Of the two series, only this one is expected to end with a trophy.
    const bool hasTrophy = GetParam() == std::string("Subcontinent");
    EXPECT_EQ(player.Shows("SERIES COMPLETE"), hasTrophy);
    EXPECT_EQ(PlayerData::trophies.size(), hasTrophy ? 1u : 0u);
}

// The series id becomes the suffix of the test's name, so an id added here must be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, WholeSeries, testing::Values("Ashes", "Subcontinent"),
                         [](const auto& test) { return test.param; });

}  // namespace
