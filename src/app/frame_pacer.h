#pragma once

#include <algorithm>

namespace app {

/// Keeps the game at sixty frames a second of its own, however fast the screen is drawn.
class FramePacer {
public:
    /// After a longer stall the game carries on from where it was instead of racing to catch up.
    static constexpr int kMostFramesPerPicture = 6;

    explicit FramePacer(double frameSeconds) : frameSeconds_(frameSeconds) {}

    /// How many frames to run now that `seconds` more have passed.
    int FramesDue(double seconds) {
        owed_ = std::min<double>(owed_ + seconds / frameSeconds_, kMostFramesPerPicture);
        // A display that keeps nearly our time gets exactly one frame a picture, not a jitter of none and
        // two.
        const int frames = owed_ > 0.75 && owed_ < 1.5 ? 1 : static_cast<int>(owed_);
        owed_ -= frames;
        return frames;
    }

    double SecondsToNextFrame() const { return std::max(0.0, 1 - owed_) * frameSeconds_; }

private:
    double frameSeconds_;
    double owed_ = 1;  ///< in frames
};

}  // namespace app
