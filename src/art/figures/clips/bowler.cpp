#include "art/figures/clips/clip_sets.h"
#include "art/figures/clips/movement.h"
#include "art/figures/motion.h"

namespace art::clips {

namespace {

constexpr float kPlayedAt = 1.12f;
constexpr float kActionSeconds = 0.62f;  ///< from the take-off to the release
constexpr float kFollowThroughSeconds = 1.3f;
constexpr float kApproachSeconds = motion::kRunUpSeconds - kActionSeconds;
constexpr float kIdleSeconds = 3;

// The model is carried at a steady speed and stops dead on the release. `travel` hides that: he bounds ahead
// of it, is caught up as his front leg braces, and runs on after it has stopped.
const Posture kBound{.hips = {0, 1.22f, 0},
                     .pelvis = {-4, 35, 0},
                     .chest = {-8, 22, -4},
                     .leftFoot = {{-0.1f, 0.42f, -0.4f}, 20, 70},
                     .rightFoot = {{0.06f, 0.48f, 0.26f}, 35, 15},
                     .leftArm = {125, 22, 70, 20},
                     .rightArm = {62, 10, 112, 25},
                     .travel = 0.35f};
const Posture kBackFootDown{.hips = {0, 0.99f, 0},
                            .pelvis = {-4, 58, -10},
                            .chest = {-6, 20, -12},
                            .leftFoot = {{-0.04f, 0.42f, 0.42f}, 20, 10},
                            .rightFoot = {{0.04f, 0, 0.14f}, 70},
                            .leftArm = {165, 28, 28},
                            .rightArm = {20, 14, 45},
                            .travel = 0.5f};
const Posture kFrontFootDown{.hips = {0, 0.88f, 0},
                             .pelvis = {0, 42, -4},
                             .chest = {-6, 20, -6},
                             .leftFoot = {{-0.06f, 0, 0.52f}, 8, -12},
                             .rightFoot = {{0.06f, 0, -0.56f}, 55, 40},
                             .leftArm = {105, 48, 30},
                             .rightArm = {-85, 42, 4},
                             .travel = 0.25f};
const Posture kRelease{.hips = {0.06f, 0.99f, 0},
                       .pelvis = {10, -4, 5},
                       .chest = {8, -14, 13},
                       .head = {6, 0, 10},
                       .leftFoot = {{-0.06f, 0, 0.2f}, 4},
                       .rightFoot = {{0.12f, 0.06f, -0.62f}, 15, 70},
                       .leftArm = {-12, 16, 85},
                       .rightArm = {-173, 22, 0}};
const Posture kOverTheTop{.hips = {0, 0.92f, 0},
                          .pelvis = {32, -28, 4},
                          .chest = {26, -30, 6},
                          .head = {12, 0, 0},
                          .leftFoot = {{-0.06f, 0, -0.36f}, 0, 35},
                          .rightFoot = {{0.14f, 0.36f, -0.25f}, 0, 70},
                          .leftArm = {-75, 22, 30},
                          .rightArm = {-300, -14, 12},
                          .travel = 0.56f};

/// One of the strides that bring him to a halt; `side` is the sign of the foot that has just landed.
Posture Slowing(float travel, float side, float effort) {
    Posture posture = Gait{5 * effort + 1, 0.6f, effort}(side < 0 ? 0 : 0.3f);
    posture.chest.x += 22 * effort;
    posture.rightArm.swing -= 360;
    posture.travel = travel;
    return posture;
}

Posture Watching() {
    return {.hips = {0, 0.96f, 0},
            .pelvis = {10, 0, 0},
            .chest = {8, 0, 0},
            .leftFoot = {{-0.18f, 0, 0.12f}, -10},
            .rightFoot = {{0.18f, 0, -0.1f}, 14},
            .leftArm = {14, 14, 45},
            .rightArm = {14 - 360, 14, 45},
            .travel = 2.3f};
}

/// `pace` is his share of a fast bowler's speed.
Movement Delivery(float pace) {
    // Two and a bit cycles, so that he takes off from his left foot.
    const Gait approach{motion::kRunUpSpeed * pace, kApproachSeconds / 2.1f, 0.85f * pace};
    const float vigour = pace * pace;
    Posture bound = kBound;
    bound.hips.y -= 0.3f * (1 - vigour);
    bound.leftFoot.at.y *= vigour;
    bound.rightFoot.at.y *= vigour;

    // The run's last moments lead the keys, so that the action takes over at the run's own pace.
    const Movement action = Through({{-kActionSeconds - 0.02f, approach(kApproachSeconds - 0.02f)},
                                     {-kActionSeconds, approach(kApproachSeconds)},
                                     {-kActionSeconds + 0.07f, approach(kApproachSeconds + 0.07f)},
                                     {-0.38f, bound},
                                     {-0.21f, kBackFootDown},
                                     {-0.085f, kFrontFootDown},
                                     {0, kRelease},
                                     {0.13f, kOverTheTop},
                                     {0.3f, Slowing(1.25f, 1, 0.7f)},
                                     {0.58f, Slowing(1.95f, -1, 0.3f)},
                                     {0.95f, Watching()}});
    return [=](float seconds) {
        if (seconds < kApproachSeconds) return approach(seconds);
        Posture posture = action(seconds - motion::kRunUpSeconds);
        posture.travel *= pace;
        return posture;
    };
}

/// At his mark, turning the ball over in his hands.
Posture Waiting(float seconds) {
    const float fidget = Wave(seconds, kIdleSeconds / 3);
    return {.chest = {3 + Wave(seconds, kIdleSeconds), 0, 0},
            .leftFoot = {{-0.14f, 0, 0.14f}, -8},
            .rightFoot = {{0.14f, 0, -0.1f}, 16},
            .leftArm = {14, 4, 80, 42},
            .rightArm = {14, 4, 92 + 7 * fidget, 36}};
}

Set MakeBowler() {
    std::vector clips{Bake("Waiting", kIdleSeconds, Waiting, {.loopFrom = 0}), Celebrate()};
    for (const RunUp& runUp : kRunUps) {
        clips.push_back(Bake(runUp.clip, motion::kRunUpSeconds + kFollowThroughSeconds, Delivery(runUp.pace),
                             {.playedAt = kPlayedAt}));
    }
    return MakeSet(std::move(clips));
}

}  // namespace

const Set& Bowler() {
    static const Set set = MakeBowler();
    return set;
}

}  // namespace art::clips
