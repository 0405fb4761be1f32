/*
 * Measures the frame rate of off-screen drawing and the largest draw call and triangle counts,
 * once for a ball in play and once for the menu. Each benchmark starts a driver, brings the game
 * to its scene and sets the quality level before it builds the meter, because the meter's
 * constructor already draws a frame. From then on the driver runs the game and the meter draws
 * after its frames. The meter has its own clock, so its fps covers drawing alone, while the
 * benchmark's reported time includes the game's frames too.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "driver/driver.h"
#include "engine/audio/audio_device.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/window.h"
#include "match/field/camera/camera_cricket.h"
#include "match/field/ground/stadium_dressing.h"
#include "match/rules/match_referee.h"

namespace {

using engine::Quality;
using engine::Scenes;

constexpr engine::PixelSize kSize{1280, 720};

/// Draws frames off screen and keeps count of what they cost.
class FrameMeter {
public:
    /// Shaders compile and textures are painted in the first frame, which is not counted.
    FrameMeter() { renderer_.Draw(kSize); }

    void Draw() {
        const auto start = std::chrono::steady_clock::now();
        renderer_.Draw(kSize);
        // The clock is read only after Finish returns, so its time counts towards the frame.
        renderer_.Finish();
        seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames_;
        // The two maxima are kept apart and may come from different frames.
        most_.drawCalls = std::max(most_.drawCalls, renderer_.Statistics().drawCalls);
        most_.triangles = std::max(most_.triangles, renderer_.Statistics().triangles);
    }

    void Report(benchmark::State& state) const {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Total frames over total drawing time: 90 frames in 1.5 s give 60.
        state.counters["fps"] = frames_ / seconds_;
        state.counters["most_draw_calls"] = most_.drawCalls;
        state.counters["most_triangles"] = most_.triangles;
        // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process, so benchmarks
        // that ran earlier in it count as well.
        state.counters["process_peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
    }

private:
    // Members are built in this order and destroyed in reverse, so the window outlives the
    // renderer.
    engine::Window window_{{.size = kSize, .offscreen = true}};
    engine::Renderer renderer_;
    /// The sounds count towards peak memory too.
    const engine::AudioDevice audio_;
    double seconds_ = 0;
    int frames_ = 0;
    engine::gpu::Statistics most_;
};

/// Every frame from release to result, over two deliveries. The budget is 40 frames a second on Low and 20 on
/// High, in at most 150 draw calls.
void DrawBallInPlay(benchmark::State& state) {
    test::Driver driver;
    driver.Tap("practice");
    driver.WaitForScene("Practice");
    Quality::SetLevel(static_cast<int>(state.range(0)));
    const auto& stadiums = Scenes::Root().GetInChildren<SwitchStadiums>()->stadiums;
    // Leaves just the stadium under test active.
    for (int i = 0; i < std::ssize(stadiums); ++i) stadiums[i]->SetActive(i == state.range(1));
    Scenes::Root().GetInChildren<CameraCricket>()->ChooseCameraAngle(static_cast<int>(state.range(2)));

    FrameMeter meter;
    const engine::Ref<BallStatus> ball = Scenes::Root().GetInChildren<MatchReferee>()->ballStatus;
    driver.afterFrame = [&] {
        if (ball->IsInPlay()) meter.Draw();
    };
    for (auto _ : state) driver.Bat(test::BattingStyle::Expert, 2);
    meter.Report(state);
}
// Two qualities, three stadiums and two angles make 12 runs.
BENCHMARK(DrawBallInPlay)
    ->ArgNames({"quality", "stadium", "angle"})
    ->ArgsProduct({{Quality::kLow, Quality::kHigh}, {0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void DrawMenu(benchmark::State& state) {
    test::Driver driver;
    driver.WaitForScene("Menu");
    Quality::SetLevel(static_cast<int>(state.range(0)));
    FrameMeter meter;
    for (auto _ : state) {
        driver.RunFrame();
        meter.Draw();
    }
    meter.Report(state);
}
BENCHMARK(DrawMenu)
    ->ArgName("quality")
    ->Arg(Quality::kLow)
    ->Arg(Quality::kHigh)
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);

}  // namespace
