// From the start of the process to the first picture of the menu, on the game's own loop: in real time, with
// a window, the renderer and the sound card. The budget is 1 s. It counts only as the first benchmark of its
// process (--benchmark_filter=LaunchToMenu).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>

#include "app/main_loop.h"
#include "engine/scene/scene.h"
#include "support/sandbox.h"

namespace {

/// To within a clock tick of the kernel's, a hundredth of a second.
double SecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    std::string stat;
    std::getline(file, stat);
    // The process's name may hold spaces; the fields after it do not. The start time is the 20th of them.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 20; ++i) fields >> field;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void LaunchToMenu(benchmark::State& state) {
    for (auto _ : state) {
        const test::TemporaryFolder folder;
        app::Flags flags;
        flags.dataFolder = folder.Path().string();
        try {
            app::MainLoop loop(flags);
            while (loop.Step() && engine::Scenes::CurrentName() != "Menu") {
            }
            state.counters["seconds"] = SecondsSinceProcessStart();
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(LaunchToMenu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
