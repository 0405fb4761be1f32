// The match saves after every ball, so a long-time player's profile (795 KB) must serialise within 8 ms and
// load within 20 ms.

#include <benchmark/benchmark.h>

#include "profile/profile_file.h"
#include "profile/save_load.h"
#include "support/sandbox.h"

namespace {

platform::Path HeavyProfile() {
    return test::Fixture("profile-heavy.kxvb");
}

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

}  // namespace
