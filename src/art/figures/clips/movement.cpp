/*
 * Turns postures that change over time into clips of joint keys. A Movement comes from Through,
 * which eases between keyed postures, from a Gait, which works out a stride from the time, or from
 * any other function of seconds. Bake samples it at even steps, has Solve find the joints and adds
 * a key to each joint's track. Movements run in the seconds the player sees, and Bake alone
 * stretches them to the clip's own time.
 */
#include "art/figures/clips/movement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace art {

using namespace engine;

namespace {

// Counted in the clip's stretched time, so a clip played faster gets more keys for each second the
// player sees.
constexpr float kKeysPerClipSecond = 40;

/// A posture is nothing but numbers, and each can be eased on its own.
using Numbers = std::array<float, sizeof(Posture) / sizeof(float)>;

// The cast compiles only while Posture is trivially copyable and as large as the array. It can't
// tell types apart: an int added to Posture would be blended as if its bits were a float.
Numbers NumbersOf(const Posture& posture) {
    return std::bit_cast<Numbers>(posture);
}

/// Flat at the ends and at every turning point.
Numbers SlopesAt(const std::vector<PostureKey>& keys, size_t index) {
    Numbers slopes{};
    // The first and last keys have a neighbour on one side only, so the movement starts and ends
    // at rest.
    if (index == 0 || index + 1 == keys.size()) return slopes;
    const PostureKey &last = keys[index - 1], &key = keys[index], &next = keys[index + 1];
    const Numbers before = NumbersOf(last.posture), at = NumbersOf(key.posture),
                  after = NumbersOf(next.posture);
    for (size_t i = 0; i < slopes.size(); ++i) {
        // Two keys at the same time would divide by zero here.
        const float in = (at[i] - before[i]) / (key.seconds - last.seconds);
        const float out = (after[i] - at[i]) / (next.seconds - key.seconds);
        // The harmonic mean leans towards the gentler side: slopes of 1 and 3 give 1.5. It stays
        // below twice the smaller slope, which keeps the curve from overshooting. If the slopes
        // differ in sign or one is zero, the slope stays 0, which also keeps the divisor from
        // being zero.
        if (in * out > 0) slopes[i] = 2 * in * out / (in + out);
    }
    return slopes;
}

// Where one foot is at `phase`, from 0 as it lands to 1 as it lands again. `side` is -1 for the
// left foot and 1 for the right.
Posture::Foot Step(const Gait& gait, float phase, float side) {
    // The feet are half a cycle apart. A stroll's 0.58 leaves both down for a moment at each
    // change, while 0.23, reached at half effort, leaves gaps with neither down.
    const float grounded = Lerp(0.58f, 0.23f, gait.effort * 2);
    // This is how far the model travels while the foot is down. The foot slides back by as much in
    // the model's space, so it stands still on the ground.
    const float length = gait.speed * gait.cycleSeconds * grounded;
    const float front = length * Lerp(0.48f, 0.37f, gait.effort);
    const float x = side * Lerp(0.11f, 0.08f, gait.effort);
    const float pushOff = Lerp(32.f, 55.f, gait.effort);
    if (phase < grounded) {
        const float t = phase / grounded;
        const float landing = Lerp(-14.f, 0.f, gait.effort) * (1 - glm::smoothstep(0.f, 0.2f, t));
        return {{x, 0, front - length * t}, side * 5, landing + pushOff * glm::smoothstep(0.55f, 1.f, t)};
    }
    // The foot trails, folds up under the body, then reaches ahead and claws back to land.
    const float t = (phase - grounded) / (1 - grounded);
    // The sine is zero at both ends, so the foot leaves and lands just where the grounded part of
    // the cycle has it.
    const float z = Lerp(front - length, front, glm::smoothstep(0.f, 1.f, t)) -
                    0.26f * gait.effort * std::sin(2 * kPi * t);
    // The power brings the highest point forward, to about t = 0.44 instead of halfway.
    const float lift = Lerp(0.05f, 0.42f, gait.effort) * std::sin(kPi * std::pow(t, 0.85f));
    // The heel starts at the push-off angle and ends at the landing angle, matching the grounded
    // part; the extra kick is over by t = 0.6.
    const float heel = Lerp(pushOff, Lerp(-14.f, 0.f, gait.effort), glm::smoothstep(0.25f, 0.95f, t)) +
                       45 * gait.effort * std::sin(kPi * Clamp01(t / 0.6f));
    return {{x, std::max(lift, 0.f), z}, side * 5, heel};
}

}  // namespace

// Needs at least one key, with times in rising order. Before the first key and after the last, the
// end posture is held.
Movement Through(std::vector<PostureKey> keys) {
    return [keys = std::move(keys)](float seconds) {
        const size_t next = std::ranges::upper_bound(keys, seconds, {}, &PostureKey::seconds) - keys.begin();
        if (next == 0) return keys.front().posture;
        if (next == keys.size()) return keys.back().posture;
        const float span = keys[next].seconds - keys[next - 1].seconds;
        const float t = (seconds - keys[next - 1].seconds) / span;
        const Numbers to = NumbersOf(keys[next].posture);
        const Numbers leaving = SlopesAt(keys, next - 1), arriving = SlopesAt(keys, next);
        Numbers value = NumbersOf(keys[next - 1].posture);
        // A cubic through both keys with the given slopes, which are per second and so are scaled
        // by `span`. With flat slopes, a number going from 0 to 10 is at 1.56 after a quarter of
        // the time and at 5 after half.
        for (size_t i = 0; i < value.size(); ++i) {
            value[i] += (to[i] - value[i]) * t * t * (3 - 2 * t) +
                        span * t * (1 - t) * (leaving[i] * (1 - t) - arriving[i] * t);
        }
        return std::bit_cast<Posture>(value);
    };
}

// Each number is blended in a straight line, angles too: halfway from 170 to -170 degrees is 0,
// not 180. Postures to be blended must count their turns alike.
Posture Mix(const Posture& from, const Posture& to, float t) {
    Numbers value = NumbersOf(from);
    const Numbers target = NumbersOf(to);
    for (size_t i = 0; i < value.size(); ++i) value[i] = Lerp(value[i], target[i], t);
    return std::bit_cast<Posture>(value);
}

float Wave(float seconds, float period) {
    return std::sin(2 * kPi * seconds / period);
}

Posture Gait::operator()(float seconds) const {
    const float phase = glm::fract(seconds / cycleSeconds);
    // Highest about when the left foot is in front and lowest half a cycle later; each arm swings
    // against the leg on its side.
    const float leftLeads = std::cos(2 * kPi * (phase + 0.1f * effort));
    // The hips dip twice in a cycle, just after each foot lands.
    const float bounce = -std::cos(4 * kPi * (phase - Lerp(0.03f, 0.1f, effort)));
    const auto arm = [&](float forward) {
        return Posture::Arm{.swing = forward * Lerp(16.f, 52.f, effort) - 4 * effort,
                            .spread = Lerp(7.f, 12.f, effort),
                            .bend = Lerp(18.f, 88.f, effort * 1.5f) + forward * Lerp(8.f, 18.f, effort),
                            .turn = 18 * effort};
    };
    // The chest's turn is added to the pelvis's, so it must be larger to bring the shoulders round
    // the other way: a stroll's 5 and -9 leave them at -4.
    return {.hips = {0, Lerp(0.985f, 0.945f, effort) + bounce * Lerp(0.018f, 0.035f, effort), 0},
            .pelvis = {Lerp(1.f, 12.f, effort), leftLeads * Lerp(5.f, 10.f, effort), 0},
            .chest = {Lerp(1.f, 6.f, effort), -leftLeads * Lerp(9.f, 24.f, effort), 0},
            .head = {3 * effort, 0, 0},
            .leftFoot = Step(*this, phase, -1),
            .rightFoot = Step(*this, glm::fract(phase + 0.5f), 1),
            .leftArm = arm(-leftLeads),
            .rightArm = arm(leftLeads)};
}

Clip Bake(std::string name, float seconds, const Movement& movement, ClipOptions options) {
    // The sprint's 0.56 seconds, played at 2, become a clip of 1.12 seconds.
    Clip clip{std::move(name), seconds * options.playedAt};
    if (options.loopFrom) clip.loopFrom = *options.loopFrom * options.playedAt;
    for (int joint = 0; joint < rig::JointCount; ++joint) clip.tracks.push_back({joint});
    const int steps = static_cast<int>(std::ceil(clip.seconds * kKeysPerClipSecond));
    // Both ends are sampled, so the last key falls on the clip's end: 1.12 seconds take 45 steps
    // and 46 keys. A length of zero would give no steps and divide by zero.
    for (int step = 0; step <= steps; ++step) {
        const float share = static_cast<float>(step) / steps;
        const Pose pose = Solve(movement(share * seconds), options.grip);
        for (Clip::Track& track : clip.tracks)
            track.keys.push_back({share * clip.seconds, pose[track.joint]});
    }
    return clip;
}

}  // namespace art
