/*
 * Plays short clips on a test stage and reads back where their single joint stands, so that x
 * shows both which clip runs and how far it has come. The fixture gives one shared clip set to the
 * player; each test then starts clips, directly or through an animator, runs frames of 1/60 s and
 * samples the pose.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "support/stage.h"

using namespace engine;

namespace {

/// One joint that slides along x in one second.
Clip Slide(std::string name, float from, float to, std::optional<float> loopFrom = {}) {
    return {std::move(name), 1, loopFrom, {{0, {{0, {{from, 0, 0}}}, {1, {{to, 0, 0}}}}}}};
}

struct Animation : testing::Test {
    static std::shared_ptr<ClipSet> Clips() {
        auto set = std::make_shared<ClipSet>();
        set->skeleton.Add("root", Skeleton::kNoParent, Vec3{0});
        set->clips = {Slide("idle", 0, 0, 0), Slide("once", 10, 20), Slide("loop", 0, 100, 0.5f)};
        return set;
    }

    float X() const { return player.Sample()[0].position.x; }

    test::Stage stage;
    ClipPlayer& player = stage.Add().Add<ClipPlayer>(Clips());
};

TEST_F(Animation, AClipRunsAtItsOwnSpeedThenHoldsOrLoops) {
    // Thirty frames at speed 1 and fifteen at speed 2 both reach 0.5 s, hence 15. The loop repeats
    // its second half: 72 frames make 1.2 s, which wraps to 0.7, and 46 frames at speed 3 make 2.3
    // s, which wraps to 0.8.
    const struct {
        const char* clip;
        float speed;
        int frames;
        float x;
    } cases[] = {{"once", 1, 30, 15},
                 {"once", 2, 15, 15},
                 {"once", 1, 200, 20},
                 {"loop", 1, 72, 70},
                 {"loop", 3, 46, 80}};
    for (const auto& c : cases) {
        player.SetSpeed(c.clip, c.speed);
        player.Play(c.clip);
        stage.RunFrames(c.frames);
        EXPECT_NEAR(X(), c.x, 0.01f) << c.clip << " after " << c.frames;
    }
    EXPECT_THROW(player.Play("missing"), std::invalid_argument);
}

TEST_F(Animation, ACrossFadeBlendsInAndAskingAgainDoesNotRestartIt) {
    for (int frame = 0; frame < 15; ++frame) {
        player.CrossFade("once", 0.5f);
        stage.RunFrames();
    }
    // After 0.25 s the new clip stands at 12.5 with half the weight, against 0 from idle.
    // Restarting at each call would keep x near 0.
    EXPECT_NEAR(X(), 12.5f / 2, 0.01f);

    player.CrossFade("idle");
    player.CrossFade("once", 0);
    EXPECT_EQ(X(), 10);
}

TEST_F(Animation, AnAnimatorFollowsItsParametersAndUsesATriggerUp) {
    using When = Animator::When;
    auto& animator = player.Self().Add<Animator>();
    animator.player = player;
    animator.transitions = {{"idle", "once", When::Triggered, "jump"},
                            {"once", "idle", When::Finished},
                            {"idle", "loop", When::IsSet, "run"},
                            {"loop", "idle", When::IsClear, "run"}};
    const auto after = [&](float seconds) {
        stage.RunSeconds(seconds);
        return player.Current().name;
    };

    animator.SetBool("run", true);
    EXPECT_EQ(after(0.1f), "loop");
    // No transition leaves the loop on a jump, so the trigger stays pending until idle is reached.
    // It must be used up there, or the clip would start again after it finishes.
    animator.SetTrigger("jump");
    EXPECT_EQ(after(0.1f), "loop");
    animator.SetBool("run", false);
    EXPECT_EQ(after(0.5f), "once");
    EXPECT_EQ(after(1), "idle");
}

}  // namespace
