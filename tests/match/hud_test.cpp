/*
 * Reports results straight to the referee of an open match and reads back the texts, banners and
 * scorecard that the player would see. Ball is the heart of it: it taps on until the referee takes
 * reports, delivers one result and waits for the graphics, so tests can be written as a list of
 * results. Since graphics need time to appear, checks either follow a wait or wait for a certain
 * text themselves.
 */
#include <gmock/gmock.h>

#include "driver/prepared_match.h"
#include "engine/scene/scene.h"
#include "match/hud/match_labels.h"
#include "match/hud/scorecard_list_batting.h"
#include "match/rules/match_referee.h"
#include "match/rules/team_batting.h"

using engine::Scenes;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// The last two digits of the start are hundredths of an hour: 1075 is 10 and 75 hundredths, or
// 10:45, and 905 is 09:03. A full day played adds seven hours, so half a day turns 10:00 into
// 13:30. Part minutes are cut off, as with 1099, which reads 10:59.
TEST(GroundClock, ShowsRealMinutes) {
    const struct {
        float start, dayPlayed;
        const char* reads;
    } cases[] = {{1000, 0, "10:00"}, {1000, 0.5f, "13:30"}, {1075, 0, "10:45"},
                 {1099, 0, "10:59"}, {905, 0, "09:03"},     {1000, 1, "17:00"}};
    for (const auto& c : cases) {
        Match match;
        match.dayStartTime = c.start;
        match.timeOfDay = c.dayPlayed;
        EXPECT_EQ(GetTimeOfDay::GetTimeString(match), c.reads);
    }
}

/// A chase of 60 from 5 overs, in which the test stands in for the field.
class Hud : public testing::Test {
protected:
    void Open(const std::function<void(Match&)>& change = {}) {
        test::FinishStartUp(viewer);
        const auto match = test::MirrorMatch(1, 5, Match::DifficultyMode::Professional);
        match->SetupFirstInning(59, 4);
        // The change comes after the first innings is set up and before the scene opens, so the
        // scene starts from the altered match.
        if (change) change(*match);
        test::OpenMatch(viewer, match);
        // Looked up after every opening, because the referee belongs to the scene. Ball and the
        // results reported through it need this to be set.
        referee = Scenes::Root().GetInChildren<MatchReferee>();
        viewer.Wait(0.6f);
    }

    void TearDown() override { EXPECT_THAT(viewer.Exceptions(), testing::IsEmpty()); }

    /// Taps on to the next delivery, ends it with `report` and lets the graphics arrive.
    void Ball(const std::function<void()>& report) {
        // Tries for about 10 seconds of waiting and then reports in any case, so a blocked match
        // shows up as a failed check and not as an endless loop.
        for (int taps = 0; !referee->TakesReports() && taps < 100; ++taps) {
            viewer.TryTap("continue");
            viewer.Wait(0.1f);
        }
        report();
        // The result comes from the test and not from play, so the ball has to be ended by hand.
        referee->ballStatus->state = BallState::Dead;
        viewer.Wait(0.4f);
    }
    void Runs(int runs) {
        Ball([&] { referee->RunsScored(runs); });
    }
    void Bowled() {
        Ball([&] { referee->WicketFall(WicketType::Bowled, nullptr); });
    }

    static std::vector<std::string> TextsUnder(const engine::Object& object) {
        std::vector<std::string> texts;
        for (const auto* label : object.GetAllInChildren<engine::Text>()) {
            // Takes only labels on active objects, so hidden ones do not turn up in the
            // comparison.
            if (label->Self().IsActive()) texts.push_back(label->text);
        }
        return texts;
    }
    static std::vector<std::string> ThisOver() { return TextsUnder(*Scenes::Root().Find("this over")); }

    static std::vector<std::string> HowOutColumn() {
        std::vector<std::string> column;
        for (const auto* row : Scenes::Root().GetAllInChildren<BatterCardScoreboard>()) {
            if (row->Self().IsActive()) column.push_back(row->howOut->text);
        }
        return column;
    }

    test::Driver viewer;
    engine::Ref<MatchReferee> referee;
};

TEST_F(Hud, OpensWithTheChaseAndARateOfNought) {
    Open();
    for (const char* text : {"TARGET 60", "5 OVERS", "Professional", "0/0", "CONFIDENCE"})
        EXPECT_THAT(viewer.Texts(), Contains(text));
    EXPECT_THAT(viewer.Texts(), Not(Contains("10:00")));
    // 60 runs from 5 overs need 12.00 an over. Before the first ball no overs have been used, and
    // the current rate must still read 0.00.
    EXPECT_EQ(TeamBatting::ToWinText(*MatchData::match, /*asRates=*/true), "Reqd.RR 12.00 Current: 0.00");
    EXPECT_THAT(viewer.Buttons(), ElementsAre("pause"));
}

TEST_F(Hud, LeavesTheWholeFieldToTheFinger) {
    Open();
    // The tag, the batter's card, the strip and its tab.
    for (const engine::Vec2 point : {engine::Vec2{1050, 44}, {120, 560}, {640, 680}, {640, 622}}) {
        bool reachedField = false;
        // The hook notes whether the touch was held in any frame, which shows that the graphics at
        // that point let it through.
        viewer.afterFrame = [&] { reachedField |= engine::Input::Touch().held; };
        viewer.Touch(point, 0.05f);
        EXPECT_TRUE(reachedField) << point.x << ", " << point.y;
    }
    // The hook refers to a variable of the loop body that no longer exists, so it must be gone
    // before another frame runs.
    viewer.afterFrame = nullptr;
}

TEST_F(Hud, ATestMatchHasAClockInPlaceOfOvers) {
    Open([](Match& match) { match.type = Match::MatchType::TestMatch; });
    EXPECT_TRUE(viewer.Shows("10:00"));
    EXPECT_FALSE(viewer.Shows("OVERS"));
    Runs(1);
    EXPECT_TRUE(viewer.Shows("10:01"));
}

TEST_F(Hud, EachResultShowsAtOnceWithItsOwnBanner) {
    // The table may be built before the match is open, because each report reads the referee only
    // when it is called.
    const struct {
        std::function<void()> report;
        const char *banner, *score;
    } balls[] = {
        {[&] { referee->RunsScored(1); }, "RUN", "1/0"},
        {[&] { referee->RunsScored(4); }, "FOUR!", "5/0"},
        {[&] { referee->WideBall(); }, "WIDE BALL", "6/0"},
        {[&] { referee->BallFielded(0, 0); }, "DOT BALL", "6/0"},
        {[&] { referee->RunsScored(6); }, "SIX!", "12/0"},
        {[&] { referee->WicketFall(WicketType::Bowled, nullptr); }, "BOWLED!", "12/1"},
        {[&] { referee->RunsScored(2); }, "RUNS", "14/1"},
    };
    Open();
    for (const auto& ball : balls) {
        Ball(ball.report);
        const auto texts = viewer.Texts();
        EXPECT_THAT(texts, Contains(ball.score));
        // Expects one copy of this ball's banner and none of the others. Whole texts are compared,
        // so RUN is not found within RUNS.
        for (const auto& other : balls) EXPECT_EQ(std::ranges::count(texts, other.banner), &other == &ball);
    }
    // Seven entries make one over, because the wide takes a place without counting as one of the
    // six balls.
    EXPECT_THAT(ThisOver(), ElementsAre("1", "4", "WD", "\u2022", "6", "W", "2"));

    viewer.WaitForText("NEW OVER");
    viewer.Wait(20);
    // After 20 seconds without a tap the notice is still there. Runs then taps it away before
    // reporting the first ball of the new over.
    EXPECT_TRUE(viewer.Shows("NOW BOWLING"));
    Runs(3);
    // The strip is back to six places, with the wide's extra one gone.
    EXPECT_THAT(ThisOver(), ElementsAre("3", "", "", "", "", ""));
}

TEST_F(Hud, AFiftyAndAWinAreCelebrated) {
    Open();
    // From 48 a six makes 54, which passes fifty, and the next one brings the total to the target
    // of 60 without a wicket lost.
    referee->teamScore->GetBatter()->SetScore(48);
    Runs(6);
    viewer.WaitForText("1 Sixes");
    viewer.WaitForText("Half-Century");
    // The celebration takes the place of the ordinary banner for the shot.
    EXPECT_FALSE(viewer.Shows("SIX!"));
    Runs(6);
    viewer.WaitForText("won by 10 wickets");
    EXPECT_EQ(viewer.Scene(), "Match");
    EXPECT_TRUE(viewer.Shows("VICTORY!"));
}

TEST_F(Hud, AWicketBringsUpTheScorecardUntilThePlayerGoesOn) {
    Open();
    const auto catcher = referee->bowlingTeam->info->cricketers.at(0);
    Ball([&] { referee->WicketFall(WicketType::Caught, catcher); });
    viewer.WaitForText("EXTRAS");
    // Shown a second time, it still has one row a player.
    viewer.Tap({"back", "scorecard"});
    viewer.Wait(20);

    const auto column = HowOutColumn();
    ASSERT_EQ(column.size(), referee->battingTeam->info->cricketers.size());
    EXPECT_THAT(column[0], testing::StartsWith("c " + catcher->PrefName() + " b "));
    // Covers rows 1 to 3, as the end pointer is not included: the two batters at the crease, then
    // one who has yet to come in.
    EXPECT_THAT(std::vector(&column[1], &column[4]), ElementsAre("not out", "not out", ""));
    // Taps on from the scorecard first, so this also shows that play resumes after the wicket.
    Runs(4);
    EXPECT_TRUE(viewer.Shows("4/1"));
}

struct AllOut : Hud, testing::WithParamInterface<size_t> {};

TEST_P(AllOut, LeavesOneManNotOut) {
    // Cuts the squad to the size under test. A size above that of the loaded squad would add empty
    // entries instead.
    Open([](Match& match) { match.chasing->team->cricketers.resize(GetParam()); });
    for (int wickets = 0; wickets < kAllOut; ++wickets) Bowled();
    EXPECT_TRUE(viewer.Shows("0/10"));
    viewer.Tap({"pause", "scorecard"});

    const auto column = HowOutColumn();
    ASSERT_EQ(column.size(), GetParam());
    // With no catcher, the entry starts directly with the bowler's part. Ten such rows and one not
    // out fill a squad of 11; in a squad of 13, two rows remain that are neither.
    EXPECT_EQ(std::ranges::count_if(column, [](const auto& how) { return how.starts_with(" b "); }), kAllOut);
    EXPECT_EQ(std::ranges::count(column, "not out"), 1);
}

INSTANTIATE_TEST_SUITE_P(SquadOf, AllOut, testing::Values(11, 13));

TEST_F(Hud, AChaseLostOnAWicketBringsNobodyIn) {
    Open([](Match& match) {
        match.winConditions->Add({.type = Condition::ConditionType::ChaseTarget, .value = 60});
        match.loseConditions->Add({.type = Condition::ConditionType::WicketsLost, .value = 2});
    });
    // The single changes the strike, so the first wicket takes the second batter. The third comes
    // in and is out as well, which reaches the limit of two wickets and loses the match.
    Runs(1);
    Bowled();
    Bowled();
    viewer.WaitForScene("MatchEnd");
    viewer.Wait(1);

    const auto column = HowOutColumn();
    const auto dismissed = [](const std::string& how) { return how.starts_with(" b "); };
    EXPECT_TRUE(dismissed(column.at(1)) && dismissed(column.at(2)));
    // The first batter is left not out and the fourth row stays empty. The two middle rows are
    // compared with themselves just to fill their places; the line before has checked them.
    EXPECT_THAT(std::vector(&column[0], &column[4]), ElementsAre("not out", column[1], column[2], ""));
}

}  // namespace
