/*
 * Maps playing time to a moment within a clip, and a moment to joint poses blended from the keys
 * around it.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

JointPose SampleTrack(const Clip::Track& track, float moment) {
    const auto next = std::ranges::upper_bound(track.keys, moment, {}, &Clip::Key::seconds);
    if (next == track.keys.begin()) return next->pose;
    const auto last = next - 1;
    if (next == track.keys.end()) return last->pose;
    // `next` is strictly later than the moment and `last` is not, so the divisor is above zero.
    // Keys at 1 and 3 with moment 1.5 give 0.25.
    return Between(last->pose, next->pose, (moment - last->seconds) / (next->seconds - last->seconds));
}

}  // namespace

float Clip::MomentAfter(float elapsed) const {
    if (elapsed <= seconds) return std::max(elapsed, 0.f);
    // A loop of no length would make the divisor below zero.
    if (!loopFrom || *loopFrom >= seconds) return seconds;
    // With a length of 2 and a loop from 0.5, 4 seconds elapsed give 0.5 + fmod(2, 1.5) = 1.
    return *loopFrom + std::fmod(elapsed - seconds, seconds - *loopFrom);
}

void Clip::Sample(float moment, Pose& pose) const {
    for (const Track& track : tracks) {
        if (!track.keys.empty()) pose.at(track.joint) = SampleTrack(track, moment);
    }
}

int ClipSet::IndexOf(std::string_view clipName) const {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    if (found == clips.end()) throw std::invalid_argument("No clip is named " + std::string(clipName));
    return static_cast<int>(found - clips.begin());
}

}  // namespace engine
