/*
 * Checks the arithmetic of bowling, batting and fielding by calling plain functions with fixed
 * inputs, without opening a scene. Values that stand for chance are passed in as arguments in the
 * delivery tests, which makes their results exact; only the choice of a fielding setup is really
 * drawn, and that test collects many draws instead. Tables hold the edge cases, with the input
 * printed on failure where a row would be hard to tell.
 */
#include <gmock/gmock.h>

#include <set>

#include "match/field/batting/shot.h"
#include "match/field/bowling/delivery.h"
#include "match/field/fielding/pursuit.h"
#include "match/rules/chase.h"
#include "support/sandbox.h"

namespace {

using engine::Vec3;
using enum Match::DifficultyMode;
using testing::ElementsAre;

// Compares by distance, so a small rounding error in any component passes, and prints the actual
// vector when it does not.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Delivery, ClampsThePaceOfSeamersButNotOfSpinners) {
    const struct {
        BowlerType type;
        int kph;
        float speed;
    } cases[] = {{BowlerType::Medium, 100, 23}, {BowlerType::Fast, 210, 40}, {BowlerType::LegSpin, 80, 20}};
    // The leg spinner keeps a speed of 20, outside the range of 23 to 40 within which the two
    // seamers are held.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(delivery::BaseSpeed({.bowl_Type = c.type, .bowl_Speed = c.kph}, 32), c.speed);
    EXPECT_FLOAT_EQ(delivery::ReleaseSpeed(23, Amateur, 0), 20);
    EXPECT_FLOAT_EQ(delivery::ReleaseSpeed(30, Professional, 1), 28.5f);
}

TEST(Delivery, StraysWithInaccuracyUpToALimit) {
    const struct {
        bool rightSide;
        float accuracy, looseness, draw, line;
    } cases[] = {
        {false, 1, 1, 1, 6.24f}, {false, 1, 1.5f, 0, 0.64f}, {true, 0.6f, 1, 0, -14}, {true, 0, 1, 1, 0}};
    // An accuracy of 0 gives a line of 0 even with a draw of 1, so the ball strays more as that
    // value rises from there.
    for (const auto& c : cases)
        EXPECT_NEAR(delivery::Line(c.rightSide, c.accuracy, c.looseness, c.draw), c.line, 1e-4);
}

TEST(Delivery, SwingsBackAgainstItsLineAndTurnsByTheSpinnersType) {
    EXPECT_NEAR(delivery::Swing(90, 4, 1), -3.564f, 1e-4);
    EXPECT_FALSE(delivery::CanSwing({.bowl_Skill = 80}));
    // With equal skill the two types turn in opposite directions, and the last argument sets how
    // far: 1 gives 20 and 0 gives half of that.
    EXPECT_FLOAT_EQ(delivery::Spin({.bowl_Type = BowlerType::OffSpin, .bowl_Skill = 80}, 1), 20);
    EXPECT_FLOAT_EQ(delivery::Spin({.bowl_Type = BowlerType::LegSpin, .bowl_Skill = 80}, 0), -10);
    EXPECT_NEAR(delivery::Elevation(BowlerType::OffSpin, 22, 3, 1), 10.95f, 1e-4);
}

TEST(Shot, ChoosesTheStrokeByAimAndMirrorsItForALeftHander) {
    const struct {
        float aim;
        std::string stroke;
        // The rows sit close to the limits: 11 finds a sweep and 10 finds no stroke, 140 plays
        // straight and 135 does not. Aims of 140 and -140 share a stroke and differ only in the
        // hit spot.
        int hitSpot;
    } cases[] = {{-90, "Cover", 0}, {11, "Sweep", 1}, {140, "Straight", 3}, {-140, "Straight", 2},
                 {-30, "", 0},      {10, "", 0},      {-0.99f, "", 0},      {135, "", 0}};
    for (const auto& c : cases) {
        for (const bool leftHanded : {false, true}) {
            // A left-hander's aim is the mirror image, so the sign is flipped and the same row
            // must come out, hit spot included.
            const auto stroke = shot::ChooseStroke(leftHanded ? -c.aim : c.aim, leftHanded);
            EXPECT_EQ(stroke ? stroke->name : "", c.stroke) << c.aim;
            EXPECT_EQ(stroke ? stroke->hitSpot : 0, c.hitSpot) << c.aim;
        }
    }
    // With any angle allowed, the aim of -0.99 that is refused in the table does find a stroke.
    EXPECT_EQ(shot::ChooseStroke(-0.99f, false, /*anyAngle=*/true)->Clip(true), "Straight_Slog");
}

TEST(Shot, WindowGrowsWithTimingAndConfidenceAndShrinksForASlog) {
    EXPECT_FLOAT_EQ(shot::TimingWindow(Amateur, 80, 10, false), 0.56f);
    EXPECT_FLOAT_EQ(shot::TimingWindow(Professional, 80, 80, false), 0.288f);
    // Difficulty and slog both change from the line before, so the drop from 0.288 to 0.16128 is
    // their joint effect.
    EXPECT_FLOAT_EQ(shot::TimingWindow(Legend, 80, 80, true), 0.16128f);
}

TEST(Shot, LaunchFollowsTimingContactAndDifficulty) {
    using enum shot::Timing;
    const struct {
        shot::Contact contact;
        Vec3 velocity;
    } cases[] = {
        // difficulty, timing, slog, quality, power, height, batter's power, confidence, aim
        {{Professional, Good, true, 1, 70, 25, 100, 100, {1, 0, 0}}, {28, 29, 0}},
        {{Professional, Good, false, 0.5f, 20, 0.4f, 80, 50, {0, 0, -1}}, {0, 1.4f, -14}},
        {{Professional, Bad, false, 1, 60, 0, 80, 100, {1, 0, 0}}, {19.8f, 0, 0}},
        {{Professional, Edge, false, 1, 60, 0, 80, 100, {1, 0, 0}}, {13.8f, 0, 0}},
        {{Amateur, Bad, false, 1, 20, 0, 80, 100, {1, 0, 0}}, {15, 0, 0}},
        {{Legend, Bad, false, 1, 20, 0, 80, 40, {1, 0, 0}}, {5, 0, 0}},
    };
    // Rows three and four differ only in timing: an edge leaves at 13.8 where a bad hit leaves at
    // 19.8. The aim gives the direction along the ground, and the height goes into y.
    for (const auto& c : cases) ExpectNear(shot::Launch(c.contact), c.velocity);
}

TEST(Pursuit, ListsOnlyThoseWhoBeatEveryoneBeforeThem) {
    // Read from the front, 50 sets the mark, 30 and 20 beat it, and 40 and 25 do not. The indices
    // come back latest first, so the quickest fielder leads the list.
    EXPECT_THAT(pursuit::RecordHolders(std::vector<float>{50, 30, 40, 20, 25}), ElementsAre(3, 1, 0));
}

TEST(Pursuit, KeepsTheRollToPointInsideTheRope) {
    // Half a second at 4 along x moves the ball by 2; its height and upward speed are dropped.
    ExpectNear(pursuit::RollToPoint({0, 5, 10}, {4, 9, 0}, 0.5f, 60), {2, 0, 10});
    // The ball would reach (60, 0, 80), which is 100 from the centre, so the point is scaled by
    // 0.6 to lie on the rope at 60.
    ExpectNear(pursuit::RollToPoint({50, 0, 40}, {20, 0, 80}, 0.5f, 60), {36, 0, 48});
}

TEST(Pursuit, InterceptsOnlyABallThatCrossesSlowerThanTheFielderRuns) {
    // The fielder matches the ball's sideways speed of 3 and has 4 of his 5 left for closing in,
    // since 9 + 16 = 25. The gap of 8 takes 2 seconds, in which the ball moves 6 along x.
    const auto run = pursuit::Intercept({0, 0, 0}, 5, {0, 0, 8}, {3, 0, 0});
    ExpectNear(run.value().runVelocity, {3, 0, 4});
    ExpectNear(run->meetingPoint, {6, 0, 8});
    // At 6 the ball crosses faster than the fielder's 5, so nothing is left for closing the gap.
    EXPECT_FALSE(pursuit::Intercept({0, 0, 0}, 5, {0, 0, 8}, {6, 0, 0}));
}

TEST(Pursuit, DrawsAnotherSetupOrGivesUpWhenThereIsNone) {
    test::Sandbox sandbox;
    const struct {
        int current, count;
        // A -1 stands for no setup at all. Neither the current setup nor number 0 may be drawn:
        // from 2 of 5 only 1, 3 and 4 remain, and from 1 of 2 nothing does.
        std::set<int> drawn;
    } cases[] = {{0, 0, {-1}}, {0, 1, {-1}}, {1, 2, {-1}}, {0, 2, {1}}, {2, 3, {1}}, {2, 5, {1, 3, 4}}};
    for (const auto& c : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 100; ++i) drawn.insert(pursuit::DrawSetup(c.current, c.count).value_or(-1));
        EXPECT_EQ(drawn, c.drawn) << c.current << " of " << c.count;
    }
}

TEST(Running, TurnsFieldingTimeIntoAtMostThreeRuns) {
    // The first run comes somewhere between 2.3 and 2.45 seconds, and even a minute in the field
    // yields no more than 3.
    for (const auto& [seconds, runs] : {std::pair{0.5f, 0}, {2.3f, 0}, {2.45f, 1}, {3.7f, 2}, {60.f, 3}})
        EXPECT_EQ(RunsWhileFielding(seconds, 8), runs) << seconds;
}

}  // namespace
