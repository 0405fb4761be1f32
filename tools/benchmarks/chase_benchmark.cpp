#include <benchmark/benchmark.h>

#include "driver/prepared_match.h"
#include "engine/scene/scene.h"
#include "frame_work.h"
#include "match/rules/match_referee.h"

namespace {

/// Ten overs between full sides.
void OpenChase(test::Driver& driver) {
    const auto match = test::MirrorMatch(1, 10, Match::DifficultyMode::Professional);
    match->SetupFirstInning(359, 5);
    test::OpenMatch(driver, match);
}

/// Ten overs without drawing. `game_seconds` is how many times faster than real time they run.
void PlayChase(benchmark::State& state) {
    test::Driver driver;
    test::FinishStartUp(driver);
    for (auto _ : state) {
        OpenChase(driver);
        driver.Bat(test::BattingStyle::Expert, 1000);
    }
    state.counters["game_seconds"] = benchmark::Counter(driver.Seconds(), benchmark::Counter::kIsRate);
}
BENCHMARK(PlayChase)->Unit(benchmark::kMillisecond);

/// The frame work of every frame from the bowler's release to the ball's result, over three overs.
void FrameWorkInPlay(benchmark::State& state) {
    test::Driver driver;
    test::FinishStartUp(driver);
    std::vector<double> frames;
    for (auto _ : state) {
        OpenChase(driver);
        const engine::Ref<BallStatus> ball = engine::Scenes::Root().GetInChildren<MatchReferee>()->ballStatus;
        FrameWork work(driver, {1280, 720});
        work.onFrame = [&](double seconds) {
            if (ball && ball->IsInPlay()) frames.push_back(seconds);
        };
        driver.Bat(test::BattingStyle::Expert, 18);
    }
    state.counters["p50_ms"] = Percentile(frames, 0.5) * 1e3;
    state.counters["p99_ms"] = Percentile(frames, 0.99) * 1e3;
    state.counters["most_ms"] = Percentile(frames, 1) * 1e3;
    state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(FrameWorkInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
