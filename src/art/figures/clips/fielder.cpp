/*
 * Builds the clips of the fielders and the keeper, whose sets differ only in how they wait. Except
 * for the sprint, the postures start from Squat and are then adjusted. Reactions are lists of keys
 * eased by Through, while waiting, running and shuffling are computed from the time alone. Bake
 * samples either kind into a clip, and a looping one must end in the posture it loops back to.
 */
#include "art/figures/clips/clip_sets.h"
#include "art/figures/clips/movement.h"
#include "art/figures/motion.h"

namespace art::clips {

namespace {

// Poised sways with this period and half of it, so both waves are back at their start when the
// clip loops.
constexpr float kIdleSeconds = 2.4f;
constexpr float kReactionPlayedAt = 1.5f;
constexpr Gait kSprint{motion::kRunSpeed, 0.56f, 1};

/// Feet apart and level, hips sunk by `depth` from 0 to 1, both arms alike.
Posture Squat(float depth, Posture::Arm arms, float headPitch = 0) {
    // The feet move apart as he sinks: 0.19 from the middle when upright, 0.35 at full depth.
    const float width = 0.19f + 0.16f * depth;
    // The hips go back as the trunk leans forward, while the feet stay at z = 0. At depth 0.5 they
    // are 0.75 high and 0.12 behind the feet.
    return {.hips = {0, 1 - 0.5f * depth, -0.24f * depth},
            .pelvis = {40 * depth, 0, 0},
            .chest = {14 * depth, 0, 0},
            .head = {headPitch, 0, 0},
            .leftFoot = {{-width, 0, 0}, -12 - 14 * depth},
            .rightFoot = {{width, 0, 0}, 12 + 14 * depth},
            .leftArm = arms,
            .rightArm = arms};
}

// A squat that sways from side to side and bobs twice in each sway. The arguments are captured by
// value because the movement outlives this call.
Movement Poised(float depth, Posture::Arm arms) {
    return [=](float seconds) {
        Posture posture = Squat(depth, arms);
        posture.hips +=
            engine::Vec3{0.025f * Wave(seconds, kIdleSeconds), 0.01f * Wave(seconds, kIdleSeconds / 2), 0};
        posture.chest.z = 2 * Wave(seconds, kIdleSeconds);
        return posture;
    };
}

const Posture kHandsUp = Squat(0.12f, {88, -4, 52, 26}, -20);
const Posture kCrouchToLeap = Squat(0.22f, {60, 22, 105});

/// Jumps for joy from `start`, ending as it began.
std::vector<PostureKey> Leap(float start) {
    // The top of the leap is a straight squat with the hips raised to 1.3 and the feet drawn up
    // unevenly, so both are off the ground.
    Posture top = Squat(0, {168, 24, 10}, -22);
    top.hips.y = 1.3f;
    top.chest.x = -9;
    top.leftArm = {150, 38, 55};
    top.leftFoot = {{-0.17f, 0.42f, -0.14f}, -10, 55};
    top.rightFoot = {{0.17f, 0.26f, 0}, 10, 40};
    const Posture rising = Squat(0, {140, 26, 45}, -12);
    // The first and last keys hold the same posture, which lets a clip loop from `start` to its
    // end. Times must go on rising, as Through searches them in order.
    return {{start, kCrouchToLeap},         {start + 0.14f, rising},
            {start + 0.34f, top},           {start + 0.54f, rising},
            {start + 0.68f, kCrouchToLeap}, {start + 0.95f, Squat(0.02f, {150, 30, 40}, -10)},
            {start + 1.25f, kCrouchToLeap}};
}

engine::Clip CatchCelebrate() {
    constexpr float kHeldSeconds = 0.6f;
    // The leap starts at 0.6, after the two keys for the catch, and ends at 1.85. Looping from 0.6
    // repeats the leap without the catch.
    std::vector<PostureKey> keys = Leap(kHeldSeconds);
    keys.insert(keys.begin(), {{0, kHandsUp}, {0.25f, Squat(0.36f, {30, 0, 108, 34}, 24)}});
    return Bake("CatchCelebrate", keys.back().seconds, Through(keys),
                {.playedAt = kReactionPlayedAt, .loopFrom = kHeldSeconds});
}

/// It bursts through his hands; he snatches after it, then holds his head.
engine::Clip CatchDrop() {
    // Despair and its bowed form share arms and hips, so the hands stay with the head while only
    // the chest and head tip forward.
    const Posture despair = Squat(0.02f, {142, 40, 118, 52}, -16);
    Posture bowed = despair;
    bowed.chest.x = 14;
    bowed.head.x = 30;
    const Movement fumble = Through({{0, kHandsUp},
                                     {0.16f, Squat(0.3f, {50, 24, 70}, 25)},
                                     {0.45f, Squat(0.85f, {62, -4, 12, 20}, 55)},
                                     {0.65f, Squat(0.8f, {50, 12, 20}, 50)},
                                     {1.2f, despair},
                                     {2, bowed}});
    // With no `loopFrom`, this is a reaction that is not marked to repeat.
    return Bake("CatchDrop", 2, fumble, {.playedAt = kReactionPlayedAt});
}

/// Quick side steps, for getting in line without turning.
engine::Clip Shuffle() {
    constexpr float kSeconds = 0.4f;
    const auto steps = [](float seconds) {
        Posture posture = Squat(0.55f, {52, -6, 30, 14});
        // `lift` runs a quarter of a cycle ahead of `open`, so it is positive just while the feet
        // part and negative while they close. The left foot is raised for the first half and the
        // right foot for the second.
        const float open = Wave(seconds, kSeconds), lift = Wave(seconds + kSeconds / 4, kSeconds);
        // At this depth a foot starts 0.278 from the middle, so moving it by 0.18 keeps it between
        // about 0.1 and 0.46 and the feet never cross.
        posture.leftFoot.at += engine::Vec3{-0.18f * open, 0.08f * std::max(lift, 0.f), 0};
        posture.rightFoot.at += engine::Vec3{0.18f * open, 0.08f * std::max(-lift, 0.f), 0};
        return posture;
    };
    return Bake("Shuffle", kSeconds, steps, {.playedAt = 2, .loopFrom = 0});
}

// Both sets use the same clip names, so whatever plays them can treat a keeper as a fielder.
Set WithWaiting(const Movement& waiting) {
    return MakeSet({
        Bake("Waiting", kIdleSeconds, waiting, {.loopFrom = 0}),
        Bake("Running", kSprint.cycleSeconds, kSprint, {.playedAt = 2, .loopFrom = 0}),
        Shuffle(),
        CatchCelebrate(),
        CatchDrop(),
        Celebrate(),
    });
}

}  // namespace

engine::Clip Celebrate() {
    // Leap(0) starts and ends in one crouch, so the whole clip can repeat.
    const std::vector<PostureKey> keys = Leap(0);
    return Bake("Celebrate", keys.back().seconds, Through(keys), {.loopFrom = 0});
}

const Set& Fielder() {
    static const Set set = WithWaiting(Poised(0.24f, {24, 13, 48, 18}));
    return set;
}

const Set& Keeper() {
    static const Set set = WithWaiting(Poised(0.92f, {66, -9, 20, 12}));
    return set;
}

}  // namespace art::clips
