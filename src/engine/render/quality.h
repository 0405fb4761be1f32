#pragma once

#include "engine/base/per_run.h"

namespace engine {

/// How much work drawing may do. It never changes what happens in the game.
class Quality {
public:
    /// Plain edges and simple shadows.
    static constexpr int kLow = 0;
    /// Smoothed edges, a true shadow for everything, and the scenery's finer detail.
    static constexpr int kMedium = 2;
    /// Also soft or floodlit shadows, and the darkened corners of a television lens.
    static constexpr int kHigh = 4;

    static int Level() { return level_; }
    static void SetLevel(int level) { level_ = level; }

private:
    static inline int& level_ = PerRun(int{kLow});
};

}  // namespace engine
