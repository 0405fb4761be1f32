#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "driver/driver.h"
#include "engine/base/math.h"

/// What the processor spends on a frame besides drawing: the game's logic and physics, the posing that
/// drawing asks for, and the layout of the widgets as drawn. The budget is 1 ms at the 99th percentile.
class FrameWork {
public:
    /// Times every frame the driver runs from now on.
    FrameWork(test::Driver& driver, engine::PixelSize window);
    FrameWork(const FrameWork&) = delete;

    /// Told what each frame cost, in seconds.
    std::function<void(double)> onFrame;

private:
    std::chrono::steady_clock::time_point start_;
};

/// The value that `share` (from 0 to 1) of `values` do not exceed; 0 for none.
double Percentile(std::vector<double> values, double share);
