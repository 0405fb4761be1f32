#pragma once

#include <functional>

#include "art/figures/clips/posture.h"
#include "engine/animation/clip.h"

namespace art {

/// The posture at each moment, in seconds as the player sees them.
using Movement = std::function<Posture(float seconds)>;

struct PostureKey {
    float seconds;
    Posture posture;
};

/// Flows through the keys without overshooting any, so a planted foot stays put.
Movement Through(std::vector<PostureKey> keys);

Posture Mix(const Posture& from, const Posture& to, float t);

/// Between -1 and 1, starting at 0 and rising.
float Wave(float seconds, float period);

/// A way of walking or running on the spot, left foot down first, for a model that is moved at `speed`.
struct Gait {
    float speed;
    float cycleSeconds;  ///< two steps
    float effort;        ///< 0 strolls, 1 sprints

    Posture operator()(float seconds) const;
};

struct ClipOptions {
    /// The speed the game plays it at; the clip is stretched so that it then runs as it was made.
    float playedAt = 1;
    std::optional<float> loopFrom;
    Grip grip = Grip::RightHand;
};

engine::Clip Bake(std::string name, float seconds, const Movement& movement, ClipOptions options = {});

}  // namespace art
