/*
 * Makes the looping clips of a batsman who is waiting, walking off or raising his bat. Each
 * posture is a function of time built from Wave, and two of them lay arms, head and bat over the
 * same stroll. A clip lasts a whole number of the periods its posture uses, so its end runs into
 * its start.
 */
#include "art/figures/clips/clip_sets.h"
#include "art/figures/clips/movement.h"
#include "art/figures/motion.h"

namespace art::clips {

namespace {

constexpr float kIdleSeconds = 4;
// At zero effort this is a stroll with one foot or both on the ground.
constexpr Gait kWalk{motion::kWalkSpeed, 1.2f, 0};

/// Leaning on his bat, the other hand on his hip.
Posture BackingUp(float seconds) {
    // One slow sway moves hips, chest and head together, while the chest also nods twice in that
    // time.
    const float sway = Wave(seconds, kIdleSeconds);
    return {.hips = {0.03f + 0.012f * sway, 0.99f, 0},
            .pelvis = {2, 0, 3},
            .chest = {3 + Wave(seconds, kIdleSeconds / 2), 0, -6 + sway},
            .head = {2, 9 * sway, 0},
            .leftFoot = {{-0.2f, 0, 0.12f}, -22},
            .rightFoot = {{0.14f, 0, -0.03f}, 12},
            .leftArm = {-22, 38, 88, 78},
            .rightArm = {10, 17, 14},
            .bat = {.aim = 60, .swing = 12}};
}

Posture WalkOff(float seconds) {
    Posture posture = kWalk(seconds);
    posture.chest.x += 9;
    posture.head = {30, 11 * Wave(seconds, kWalk.cycleSeconds), 0};
    // The arm with the bat keeps only 0.4 of its swing: a stroll's 16 degrees become 6.4.
    posture.rightArm = {posture.rightArm.swing * 0.4f, 11, 20};
    // Reads the arm after it has been damped, so the bat rocks with it between about -48 and -36
    // degrees.
    posture.bat = {.tilt = 6, .swing = -42 + posture.rightArm.swing};
    return posture;
}

/// Bat aloft, turning to each side of the ground.
Posture RaiseBat(float seconds) {
    // One look to both sides takes four strides' cycles, so the clip must be that long, while the
    // arms pump once in each cycle.
    const float turn = Wave(seconds, 4 * kWalk.cycleSeconds);
    const float pump = Wave(seconds, kWalk.cycleSeconds);
    Posture posture = kWalk(seconds);
    posture.chest = {-5, 16 * turn, 3};
    posture.head = {-12, 30 * turn, 0};
    posture.leftArm = {150, 42, 52 + 16 * pump, 30};
    posture.rightArm = {156, 26, 16 + 5 * pump};
    // The bat's heading takes the same 16 degrees as the chest, so the two turn together.
    posture.bat = {.aim = 180 + 16 * turn, .tilt = 16, .swing = -168 + 4 * pump};
    return posture;
}

}  // namespace

const Set& Runner() {
    static const Set set = MakeSet({
        Bake("BackingUp", kIdleSeconds, BackingUp, {.loopFrom = 0}),
        Bake("WalkOff", kWalk.cycleSeconds, WalkOff, {.loopFrom = 0}),
        Bake("RaiseBat", 4 * kWalk.cycleSeconds, RaiseBat, {.loopFrom = 0}),
    });
    return set;
}

}  // namespace art::clips
