#pragma once

#include <optional>

#include "engine/animation/skeleton.h"

namespace engine {

/// A named movement: keyframes for some joints of a skeleton.
struct Clip {
    struct Key {
        float seconds;
        JointPose pose;
    };
    struct Track {
        int joint;
        std::vector<Key> keys;  ///< in order of time
    };

    std::string name;
    float seconds = 0;
    /// Where the clip goes on from when it reaches its end. Without one it holds its last pose.
    std::optional<float> loopFrom;
    std::vector<Track> tracks;

    /// The moment shown after playing for `elapsed` seconds.
    float MomentAfter(float elapsed) const;
    /// Sets the joints that have a track and leaves the others.
    void Sample(float moment, Pose& pose) const;
};

/// A skeleton and everything it can do. Players share one.
struct ClipSet {
    Skeleton skeleton;
    std::vector<Clip> clips;

    /// Throws when there is no such clip.
    int IndexOf(std::string_view clipName) const;
    const Clip& Named(std::string_view clipName) const { return clips[IndexOf(clipName)]; }
};

}  // namespace engine
