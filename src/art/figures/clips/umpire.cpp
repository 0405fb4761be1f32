/*
 * Builds the clips an umpire plays: a looping idle sway, and signals that set out from its first
 * moment. Each signal is a short list of timed postures over the same planted feet. None of them
 * leads back to waiting; the animator added in AddUmpire fades him there once a signal has
 * finished.
 */
#include "art/figures/clips/clip_sets.h"
#include "art/figures/clips/movement.h"

namespace art::clips {

namespace {

constexpr float kIdleSeconds = 4;
constexpr float kSignalSeconds = 2.6f;
constexpr Posture::Arm kBehindBack{-26, 10, 62, 82};

Posture Standing(Posture::Arm left, Posture::Arm right) {
    return {.leftFoot = {{-0.18f, 0, 0}, -12},
            .rightFoot = {{0.18f, 0, 0}, 12},
            .leftArm = left,
            .rightArm = right};
}

Posture Waiting(float seconds) {
    Posture posture = Standing(kBehindBack, kBehindBack);
    posture.chest.x = 5 + Wave(seconds, kIdleSeconds);
    return posture;
}

// The arms arrive at 0.6 s and no later key moves them on.
engine::Clip HeldSignal(std::string name, Posture::Arm left, Posture::Arm right) {
    const Posture signal = Standing(left, right);
    return Bake(std::move(name), kSignalSeconds, Through({{0, Waiting(0)}, {0.6f, signal}}));
}

/// The arm sweeps to and fro in front of him.
engine::Clip Four() {
    const Posture out = Standing(kBehindBack, {80, 70, 10, 80});
    const Posture in = Standing(kBehindBack, {76, 0, 80, 85});
    // Each half of the sweep takes 0.4 s, and the last key, at 2.5 s, falls just inside the clip's
    // 2.6 s.
    return Bake(
        "Four", kSignalSeconds,
        Through(
            {{0, Waiting(0)}, {0.5f, out}, {0.9f, in}, {1.3f, out}, {1.7f, in}, {2.1f, out}, {2.5f, in}}));
}

}  // namespace

const Set& Umpire() {
    static const Set set = MakeSet({
        Bake("Waiting", kIdleSeconds, Waiting, {.loopFrom = 0}),
        HeldSignal("Out", kBehindBack, {128, 6, 48}),
        HeldSignal("Six", {174, 9, 4}, {174, 9, 4}),
        HeldSignal("Wide", {0, 88, 2}, {0, 88, 2}),
        Four(),
    });
    return set;
}

}  // namespace art::clips
