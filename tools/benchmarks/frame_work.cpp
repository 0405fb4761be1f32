/*
 * Times each frame of a driver from just before it runs until its widgets are laid out, and hands
 * the seconds to a callback. A separate function picks percentiles from such samples.
 */
#include "frame_work.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/render/before_draw.h"
#include "engine/ui/layout/screen.h"

FrameWork::FrameWork(test::Driver& driver, engine::PixelSize window) {
    // Both callbacks hold `this`, so this object must still exist whenever the driver runs a
    // frame.
    driver.beforeFrame = [this] { start_ = std::chrono::steady_clock::now(); };
    driver.afterFrame = [this, window] {
        engine::onBeforeDraw.Raise();
        const engine::Screen screen(window, engine::Screen::Purpose::Drawing);
        benchmark::DoNotOptimize(screen.Widgets().data());
        const auto cost = std::chrono::steady_clock::now() - start_;
        if (onFrame) onFrame(std::chrono::duration<double>(cost).count());
    };
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    // The nearest rank, counted from 0: half of 5 values gives ceil(2.5) - 1 = 2, the third
    // smallest. A share of 0 gives -1, which the clamp lifts to 0.
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    const auto at = values.begin() + std::clamp<std::ptrdiff_t>(rank, 0, std::ssize(values) - 1);
    std::ranges::nth_element(values, at);
    return *at;
}
