/*
 * Measures animated figures where a player would notice a mistake: hands on the bat, the ball at
 * the bat's middle, the bowler's release and feet on the ground. Most tests put a figure on a
 * stage, play a clip while moving the model, and compare joints in world space. The last two look
 * at when figures are dressed for drawing and at the umpire's choice of shirt.
 */
#include "art/figures/figures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "art/figures/footwork.h"
#include "art/figures/rig.h"
#include "engine/render/before_draw.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/clock.h"
#include "support/stage.h"

using namespace art;
using namespace engine;

namespace {

// The offset is given in the joint's own axes, so it is turned by the joint's rotation before the
// model's transform carries the point into the world.
Vec3 WorldPlace(const FigureParts& parts, rig::Joint joint, Vec3 offset = Vec3{0}) {
    const JointPose pose = parts.figure.CurrentPose()[joint];
    return parts.model.ToWorld(pose.position + pose.rotation * offset);
}

TEST(Figures, TheBatMeetsTheBallInBothHandsWhereverTheStrokeIsAimed) {
    const struct {
        const char* stroke;
        float yaw;  ///< of a right-hander's model
        float ballHeight;
    } cases[] = {{"Cover", -95, 0.4f},    {"Cover", 0, 1.1f},    {"Straight", -130, 0.4f},
                 {"Straight", -50, 0.9f}, {"Sweep", -175, 0.4f}, {"Sweep", -60, 0.9f}};
    constexpr float kBallX = -0.4f;
    test::Stage stage;
    const FigureParts batter = AddBatter(stage.Add(), {});
    for (const auto& c : cases) {
        for (const float hand : {1.f, -1.f}) {
            for (const std::string power : {"_Drive", "_Slog"}) {
                SCOPED_TRACE(c.stroke + power + " at " + std::to_string(c.yaw * hand));
                // The same batter serves all cases, so each one goes back to the ready stance and
                // runs a frame before the stroke is aimed.
                batter.clips.Play("Ready");
                batter.model.SetLocalScale({1, 1, hand});
                batter.model.SetRotation(AngleAxis(-90, kUp));
                batter.model.SetPosition(motion::kBatterMark * Vec3{hand, 1, 1});
                stage.RunFrames();

                // Mirrors the aim about -90 for a left-hander: a yaw of -95 stays -95 for the
                // right hand and becomes -85 for the left.
                batter.model.SetRotation(AngleAxis(-90 + (c.yaw + 90) * hand, kUp));
                // The model stands 0.2 to one side of the ball, at x -0.2 for a right-hander and
                // -0.6 for a left-hander.
                batter.model.SetPosition({kBallX + 0.2f * hand, 0, motion::kBatterMark.z});
                batter.clips.Play(c.stroke + power);
                const float seconds = batter.clips.Current().seconds;
                auto& footwork = batter.model.Require<StrikerFootwork>();
                // The height has to be set before MeetBall, which works from it. The bat's middle
                // is then measured without running another frame.
                footwork.ballHeight = c.ballHeight;
                footwork.MeetBall();
                const Vec3 middle = batter.model.ToWorld(SweetSpot(batter.figure.CurrentPose()));
                EXPECT_NEAR(middle.x, kBallX, 0.05f);
                EXPECT_NEAR(middle.z, motion::kBatterMark.z - motion::kContactAhead, 0.05f);
                EXPECT_NEAR(middle.y, c.ballHeight, 0.15f);

                // Steps through the whole clip, since a hand could leave the bat well before or
                // after contact.
                for (float moment = 0; moment < seconds; moment += 0.03f) {
                    batter.clips.Seek(moment);
                    // The top hand is found from the left forearm's joint, by going along the
                    // forearm from elbow to hand.
                    const Vec3 topHand =
                        WorldPlace(batter, rig::LeftForearm, {0, rig::kHandY - rig::kElbowY, 0});
                    ASSERT_LT(glm::distance(topHand, WorldPlace(batter, rig::Prop)), 0.11f) << moment;
                }
            }
        }
    }
}

TEST(Figures, TheBowlersHandIsAtTheReleasePointWhenTheRunUpEnds) {
    for (const float pace : {1.f, 0.85f, 0.7f}) {
        test::Stage stage;
        const FigureParts bowler = AddBowler(stage.Add(), {});
        bowler.clips.SetSpeed("Bowling", 1.12f);
        bowler.clips.Play("Bowling");
        // Rounded, because a quotient that falls just short of a whole number would otherwise lose
        // the last frame. Pace changes only the ground covered, so the number of frames is the
        // same for all three paces.
        for (long frame = std::lround(motion::kRunUpSeconds / Engine::kFrameSeconds); frame > 0; --frame) {
            bowler.model.Translate(kForward * motion::kRunUpSpeed * pace * Engine::kFrameSeconds);
            stage.RunFrames();
        }
        // The release point is fixed relative to the model, so it is carried into the world from
        // wherever the run-up has ended.
        EXPECT_LT(glm::distance(WorldPlace(bowler, rig::Prop), bowler.model.ToWorld(motion::kReleasePoint)),
                  0.2f)
            << pace;
    }
}

TEST(Figures, AFieldersPlantedFootDoesNotSlideAtAnySpeed) {
    for (const float speed : {0.f, 5.f, 8.f}) {
        test::Stage stage;
        const FigureParts fielder = AddFielder(stage.Add(), {});
        fielder.clips.Play("Running");
        Vec3 last{0, 1, 0};
        int planted = 0;
        for (int frame = 0; frame < 180; ++frame) {
            fielder.model.Translate(kForward * speed * Engine::kFrameSeconds);
            stage.RunFrames();
            // The toes are reckoned from the ankle joint: down to the sole and 0.18 forward.
            const Vec3 toes = WorldPlace(fielder, rig::LeftFoot, {0, -rig::kAnkleY, 0.18f});
            // A frame counts as planted when the toes are near the ground in it and in the one
            // before, and have moved less than 0.02 between them. The first frames are left out
            // while the clip gets going.
            if (frame > 20 && toes.y < 0.01f && last.y < 0.01f && glm::distance(toes, last) < 0.02f)
                ++planted;
            last = toes;
        }
        // Frames 21 to 179 can count, 159 in all. Running on the spot must plant at least 151 of
        // them, but a moving figure only 21, as its foot spends part of each stride in the air.
        EXPECT_GT(planted, speed == 0 ? 150 : 20) << speed;
    }
}

TEST(Figures, AreOnlyDressedAndPosedForDrawing) {
    test::Stage stage;
    const FigureParts keeper = AddKeeper(stage.Add(), {});
    stage.RunSeconds(1);
    // A second of frames without a drawing must not have built any joints.
    EXPECT_TRUE(keeper.figure.body->Joints().empty());

    onBeforeDraw.Raise();
    EXPECT_LT(keeper.model.Find("head")->Position().y, 1.2f);
    // A kit changed after the first drawing must reach the palette at the next one, and in exactly
    // one entry.
    keeper.figure.kit.shirt = Color::Hex(0x123456);
    onBeforeDraw.Raise();
    EXPECT_EQ(std::ranges::count(keeper.figure.body->palette, Color::Hex(0x123456)), 1);
}

TEST(Figures, TheUmpireWearsWhatNeitherSideWears) {
    const auto shirt = [](uint32_t rgb) { return Kit{.shirt = Color::Hex(rgb)}; };
    // Read from a real umpire rather than written out, so the test still holds if his usual shirt
    // changes.
    const Color own = AddUmpire(test::Stage().Add()).figure.kit.shirt;
    const struct {
        uint32_t batting, fielding;
        bool keepsHisOwn;
    } cases[] = {{0x1D6FE0, 0x12914A, true}, {0x1D6FE0, 0xD92B3A, false}, {0xE03A2C, 0x23272F, false}};
    for (const auto& c : cases) {
        const Kit umpire = UmpireKitAgainst(shirt(c.batting), shirt(c.fielding));
        EXPECT_EQ(umpire.shirt == own, c.keepsHisOwn) << std::hex << c.batting << " " << c.fielding;
        for (const uint32_t side : {c.batting, c.fielding}) {
            const Color theirs = Color::Hex(side);
            // The differences in red, green and blue are added up, so a shirt may be close in one
            // channel if the others set it apart.
            EXPECT_GT(std::abs(umpire.shirt.r - theirs.r) + std::abs(umpire.shirt.g - theirs.g) +
                          std::abs(umpire.shirt.b - theirs.b),
                      0.5f)
                << std::hex << side;
        }
    }
}

}  // namespace
