// The match saves after every ball, so a long-time player's profile (795 KB) must serialise within 8 ms and
// load within 20 ms.

#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "heavy_profile.h"
#include "profile/profile_file.h"
#include "profile/save_load.h"
#include "support/sandbox.h"

namespace {

void SerialiseHeavyProfile(benchmark::State& state) {
    ProfileFile file = ProfileFile::Parse(platform::ReadFile(HeavyProfile()));
    for (auto _ : state) benchmark::DoNotOptimize(file.Serialize());
    if (!file.faults.empty()) state.SkipWithError("A section was refused");
}
BENCHMARK(SerialiseHeavyProfile)->Unit(benchmark::kMillisecond);

/// With the write and the flush, which depend on the disk.
void SaveHeavyProfile(benchmark::State& state) {
    test::Sandbox sandbox;
    SaveLoad::LoadFromFile(HeavyProfile());
    for (auto _ : state) SaveLoad::Save();
    if (!sandbox.log.empty()) state.SkipWithError(sandbox.log.front().c_str());
}
BENCHMARK(SaveHeavyProfile)->Unit(benchmark::kMillisecond);

void LoadHeavyProfile(benchmark::State& state) {
    test::Sandbox sandbox;
    for (auto _ : state) SaveLoad::LoadFromFile(HeavyProfile());
    if (!sandbox.log.empty()) state.SkipWithError(sandbox.log.front().c_str());
}
BENCHMARK(LoadHeavyProfile)->Unit(benchmark::kMillisecond);

/// A scene must open within 100 ms. The folder holds twenty such profiles, and `button` is pressed at once.
void OpenWithHeavyProfile(benchmark::State& state, const char* scene, const char* button = nullptr) {
    test::Driver player;
    MoveInHeavyProfile(player);
    player.Tap("back");
    player.WaitForScene("Menu");
    for (auto _ : state) {
        engine::Scenes::Load(scene);
        player.RunFrame();
        player.RunFrame();
        if (button) player.Tap(button);
        benchmark::DoNotOptimize(player.Buttons());
    }
    if (!player.Exceptions().empty()) state.SkipWithError(player.Exceptions().front().c_str());
}
BENCHMARK_CAPTURE(OpenWithHeavyProfile, menu, "Menu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWithHeavyProfile, achievements, "Profile", "achievements")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenWithHeavyProfile, save_files, "SaveFiles")->Unit(benchmark::kMillisecond);

}  // namespace
