// The long runs that make the game hard to break. Run them through tools/soak; each prints one line of
// figures.

#include <fmt/core.h>

#include <map>

#include "soak.h"

namespace {

constexpr const char* kUsage =
    R"(runchase-soak monkey  [--seconds S] [--seed N] [--fixture fresh|FILE] [--shots FOLDER] [--verbose]
runchase-soak kills   [--kills N] [--seed N] [--play tournaments,scenarios,career] [--verbose]
runchase-soak full    [--seed N]
runchase-soak damaged [--files N] [--seed N] [--from I]
)";

}  // namespace

int main(int argc, char** argv) {
    // Each run gets the arguments that follow its name, and what it returns becomes the exit code.
    const std::map<std::string, int (*)(const std::vector<std::string>&)> runs = {
        {"monkey", soak::RunMonkey},
        {"kills", soak::RunKills},
        {"full", soak::RunFullFolder},
        {"damaged", soak::RunDamagedFiles},
    };
    // Skips the program and run names: `runchase-soak kills --seed 3` leaves `--seed` and `3`.
    // Without a run name, min keeps the start from passing the end.
    const std::vector<std::string> arguments(argv + std::min(argc, 2), argv + argc);
    const auto run = argc > 1 ? runs.find(argv[1]) : runs.end();
    // Bad usage gives 2, to tell it from a run that failed, which gives 1.
    if (run == runs.end()) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    try {
        return run->second(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "runchase-soak {}: {}\n", argv[1], error.what());
        return 1;
    }
}
