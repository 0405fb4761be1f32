#include <benchmark/benchmark.h>

#include "driver/prepared_match.h"

namespace {

/// Ten overs without drawing. `game_seconds` is how many times faster than real time they run.
void PlayChase(benchmark::State& state) {
    test::Driver driver;
    test::FinishStartUp(driver);
    for (auto _ : state) {
        const auto match = test::MirrorMatch(1, 10, Match::DifficultyMode::Professional);
        match->SetupFirstInning(359, 5);
        test::OpenMatch(driver, match);
        driver.Bat(test::BattingStyle::Expert, 1000);
    }
    state.counters["game_seconds"] = benchmark::Counter(driver.Seconds(), benchmark::Counter::kIsRate);
}
BENCHMARK(PlayChase)->Unit(benchmark::kMillisecond);

}  // namespace
