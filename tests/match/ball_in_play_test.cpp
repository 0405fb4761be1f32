/*
 * Puts the ball into a chosen state, place and velocity and checks what the field makes of it:
 * runs, wickets, wides, catches and the pace of time. Most tests open the field, launch balls and
 * compare the list of results. Changes to the match or its bowlers that should hold from the first
 * ball are made before Open.
 */
#include "art/ground_plan.h"
#include "engine/input/input_feed.h"
#include "engine/scene/clock.h"
#include "match/field/ball/ball_spin.h"
#include "match/field/bowling/bowl.h"
#include "match/field/fielding/fielder_run_to.h"
#include "match/field/fielding/pick_closest_fielder.h"
#include "match/field/ground/field_triggers.h"
#include "match/field/ground/stumps.h"
#include "match/field_fixture.h"

namespace {

using engine::Vec3;
using enum BallStatus::BallState;
using test::Field;
namespace plan = art::plan;

TEST_F(Field, TheRopeScoresByHowTheBallGotThere) {
    Open();
    for (const BallState state : {Hit, HitBounced, Bowled, Byes})
        Launch(state, {plan::kRopeRadius - 2, 6, 0}, {20, 0, 0});
    EXPECT_EQ(Balls(), "[6][4][6][.]");
    // The six in the Bowled state goes to extras; the striker's 10 are the 6 and the 4 off the
    // bat, and the bye brings nothing.
    EXPECT_EQ(Chase().chasingStats->extras, 6);
    EXPECT_EQ(Chase().chasingStats->Striker()->GetScore(), 10);
}

TEST_F(Field, ScreenAndBoardsCountABallThatTheRopeMissed) {
    Open();
    // With the rope's trigger off, the ball flies on to the screen or the boards behind, which
    // must then score in its place.
    engine::Scenes::Root().GetInChildren<AirBoundary>()->Self().SetActive(false);
    Launch(Hit, {0, 5, 3 - plan::kScreenZ}, {0, 0, -20});
    Launch(HitBounced, {plan::kRopeRadius, 0.3f, 0}, {20, 0, 0});
    Launch(Byes, {plan::kRopeRadius, 0.3f, 0}, {20, 0, 0});
    EXPECT_EQ(Balls(), "[6][4][.]");
    const auto& screen = *engine::Scenes::Root().GetInChildren<CrackSideScreen>();
    EXPECT_EQ(screen.Self().Require<engine::MeshRenderer>().material, screen.normalAndCrackedMaterial[1]);
}

TEST_F(Field, ABallThatNobodyChasesIsFieldedWhereItStops) {
    Open();
    // With 0 no fielder is sent, so the ball rolls until it stops.
    Referee().fielderCaptain->fieldingAlgorithmVersion = 0;
    Launch(HitBounced, {30, 0.2f, 0}, {4, 0, 0});
    Launch(Byes, {30, 0.2f, 0}, {4, 0, 0});
    EXPECT_THAT(Balls(), testing::AnyOf("[2][.]", "[3][.]"));
}

TEST_F(Field, EveryPredictorSendsAFielderWhoGetsToTheBall) {
    Open();
    for (const int predictor : {1, 2, 3, 4}) {
        Referee().fielderCaptain->fieldingAlgorithmVersion = predictor;
        Launch(HitBounced, {8, 0.2f, 8}, {6, 0, -1});
        EXPECT_LT(Chase().balls.back()->runsScored, 2) << predictor;
        EXPECT_FALSE(Referee().currentBall->Require<engine::MeshRenderer>().IsEnabled()) << "in his hands";
    }
}

TEST_F(Field, MostCatchesAreHeldAndADropCostsRuns) {
    // 300 balls leave ample room for the 40 chances.
    match->overs = 50;
    Open();
    int drops = 0;
    for (int chance = 0; chance < 40; ++chance) {
        // Set back on each turn, or the tenth catch would end the innings.
        Chase().chasingStats->wicketsFallen = 0;
        AwaitDelivery();
        const FielderRunTo& fielder = *Referee().fielderCaptain->Fielders()[0];
        // Let fall from 5 units straight above the fielder. His position is read after
        // AwaitDelivery, when the field is set for the ball.
        Launch(Hit, fielder.Self().Position() + Vec3{0, 5, 0}, Vec3{0});
        const BallData& ball = *Chase().balls.back();
        if (ball.result == BallData::BallResult::Wicket) {
            EXPECT_EQ(ball.batter->secondaryWicketTaker, fielder.myCricketer);
        } else {
            EXPECT_GE(ball.runsScored, 2);
            ++drops;
        }
    }
    // Between 1 and 10 drops in 40 chances, that is 2.5 to 25 percent.
    EXPECT_THAT(drops, testing::AllOf(testing::Ge(1), testing::Le(10)));
}

TEST_F(Field, EveryBallThatMeetsTheStumpsBowlsHimAndTheyAreStoodUpAgain) {
    for (const auto& bowler : match->defending->team->cricketers) bowler->bowl_Type = BowlerType::OffSpin;
    Open();
    // The same bail is followed through all the balls, so it has to be put back rather than
    // replaced.
    const engine::Object& bail = Referee().stumps->reset->stumps.back()->Self();
    const Vec3 perch = bail.Position();
    // Two lines at three heights make six wickets, which stays short of ten and keeps the innings
    // open.
    for (const float x : {-0.3f, 0.1f}) {
        for (const float height : {0.2f, 0.5f, 0.9f}) {
            Launch(Byes, {x, height, plan::kStumpsZ - 1}, {0, 0.3f, 17});
            player.Wait(0.5f);
            EXPECT_GT(glm::distance(bail.Position(), perch), 0.5f);
        }
    }
    // This one passes beside the stumps, so the bail can be measured on its perch after the last
    // wicket.
    Launch(Byes, {0.45f, 0.5f, plan::kStumpsZ - 1}, {0, 0, 17});
    EXPECT_EQ(Balls(), "[W][W][W][W][W][W][.]");
    EXPECT_LT(glm::distance(bail.Position(), perch), 0.005f);
}

TEST_F(Field, OnlyAnUnplayedBallInALimitedOversMatchIsWide) {
    Open();
    // One flight serves for all three balls; only the state and then the type of match differ, so
    // these alone decide about the wide.
    const Vec3 from{3, 1, 11}, velocity{0, 0, 18};
    Launch(Bowled, from, velocity);
    Launch(HitBounced, from, velocity);
    match->type = Match::MatchType::TestMatch;
    Launch(Bowled, from, velocity);
    // The unescaped dot in the middle accepts any single mark, since the second ball counts as
    // played and may bring runs.
    EXPECT_THAT(Balls(), testing::MatchesRegex(R"(\[wd\]\[.\]\[\.\])"));
}

TEST_F(Field, ThePlayersNextBallKeyHurriesOnlyAnEndedBallAndTheDevelopersCallsOffAnyBall) {
    Open();
    Score({1});
    ASSERT_GT(Referee().currentWait, 0);
    player.PressKey(engine::Key::R);
    EXPECT_FALSE(Referee().IsBetweenBalls()) << "the next ball is bowled at once";

    for (const bool developer : {false, true}) {
        if (developer) engine::InputFeed::EnableDeveloperKeys();
        AwaitDelivery();
        // Set by hand to keep the ball in play, the phase in which the player's key must do
        // nothing.
        State() = HitBounced;
        player.Wait(0.2f);
        ASSERT_FALSE(Referee().bowler->Self().IsActive());
        player.PressKey(engine::Key::R);
        // The bowler is inactive while the ball is in play, so his return shows that a new
        // delivery has begun.
        EXPECT_EQ(Referee().bowler->Self().IsActive(), developer);
        EXPECT_EQ(State() == HitBounced, !developer);
    }
    EXPECT_EQ(player.Bat(test::BattingStyle::Leave, 1).size(), 1u);
    // The three are the scored single, the ball that the player's key left alone, and the one just
    // batted.
    EXPECT_EQ(Chase().balls.size(), 3u) << "the one the developer called off is not booked";
}

TEST_F(Field, InheritedSwingDoesNotOutlastAWide) {
    for (const auto& bowler : match->defending->team->cricketers) {
        bowler->bowl_Type = BowlerType::Fast;
        bowler->bowl_Skill = 95;
    }
    Open();
    Score({0});
    Chase().defendingStats->GetCurrentBowler()->myCricketer->bowl_Skill = 60;
    auto& flight = Referee().currentBall->Require<BallSpin>();
    // Zeroed by hand before each step, so any other value can only come from the delivery that
    // follows.
    flight.swing = 0;
    BowlWide();
    EXPECT_NE(flight.swing, 0);
    flight.swing = 0;
    AwaitDelivery();
    EXPECT_EQ(flight.swing, 0);
}

TEST_F(Field, TheTimingAidSlowsTheBallNearTheBatButNotTheWalkOff) {
    match->difficulty = Match::DifficultyMode::Amateur;
    Open();
    // Waits for the slow motion itself, then checks that it set in only with the ball beyond z 6.
    RunUntil([] { return engine::Time::Scale() < 0.35f; });
    EXPECT_GT(Referee().currentBall->Position().z, 6);
    // The ball is halted and the wicket called by hand while time is still slowed, so the return
    // to normal speed has to come from the end of the ball.
    Referee().currentBall->Require<engine::RigidBody>().SetVelocity(Vec3{0});
    Referee().WicketFall(WicketType::Bowled, nullptr);
    player.Wait(0.5f);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

}  // namespace
