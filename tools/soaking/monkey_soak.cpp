// Random input for a long while: nothing may throw, no screen may trap the player, memory must level off.

#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "soak.h"

namespace soak {
namespace {

/// Monkey seconds between two looks for the way out.
constexpr float kBurstSeconds = 120;
/// Resident memory may rise this much after the first quarter of the run before it counts as growing.
constexpr long kGrowthKilobytes = 16 * 1024;

}  // namespace

int RunMonkey(const std::vector<std::string>& arguments) {
    const long seconds = NumberOption(arguments, "seconds", 600);
    const auto seed = static_cast<uint64_t>(NumberOption(arguments, "seed", 1));
    const std::string fixture = Option(arguments, "fixture", "fresh");
    const std::string shots = Option(arguments, "shots", "");

    test::TemporaryFolder folder;
    PutFixture(folder.Path(), fixture);
    test::Driver player({.dataFolder = folder.Path(), .seed = seed});
    std::set<std::string> scenes;
    // Scenes are noted after each frame, so one that the monkey only passes through is counted
    // too.
    player.afterFrame = [&] { scenes.insert(player.Scene()); };

    const auto began = std::chrono::steady_clock::now();
    std::vector<std::string> exceptions, deadEnds;
    std::vector<long> resident;
    // The length is in game time, not wall time, and is looked at only between rounds, so a run
    // may end somewhat past it.
    while (player.Seconds() < static_cast<double>(seconds)) {
        player.Monkey(kBurstSeconds);
        const auto stuck = FindWayOut(player);
        // Gathered after the search for a way out, so that what goes wrong on the way to the menu
        // counts as well.
        for (auto& line : player.Exceptions())
            exceptions.push_back(fmt::format("{:.0f} s: {}", player.Seconds(), line));
        player.log.clear();
        if (stuck) {
            deadEnds.push_back(fmt::format("{:.0f} s: {}", player.Seconds(), *stuck));
            if (!shots.empty())
                player.Shot(fmt::format("{}/dead-end-{}-{:.0f}.png", shots, seed, player.Seconds()));
            // A dead end would hold the following bursts too, so the game is started afresh. The
            // round gives no memory sample, as the others are taken back at the menu.
            player.Restart();
            continue;
        }
        resident.push_back(ResidentKilobytes());
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    // The first quarter of the samples is warm-up: of 8 samples, number 2 counting from 0 is the
    // base, and with fewer than 4 it is the very first. If every round ended in a dead end there
    // are none, and both figures stay 0.
    const long settled = resident.empty() ? 0 : resident[resident.size() / 4];
    const long last = resident.empty() ? 0 : resident.back();
    // Both figures are in kilobytes, so a rise of exactly 16384 still passes. Only the base and
    // the last sample are compared; a peak between them does not fail the run.
    const bool grows = !kSanitized && last - settled > kGrowthKilobytes;
    if (std::ranges::find(arguments, "--verbose") != arguments.end())
        fmt::print(stderr, "scenes: {}\n", fmt::join(scenes, " "));
    for (const auto& line : exceptions) fmt::print(stderr, "exception at {}\n", line);
    for (const auto& line : deadEnds) fmt::print(stderr, "dead end at {}\n", line);
    const bool sound = exceptions.empty() && deadEnds.empty() && !grows;
    fmt::print(
        "monkey seed {} {}: {:.0f} game-s in {:.1f} s ({:.0f}x real time), {} scenes, {} exceptions, "
        "{} dead ends, resident {} -> {} MB{}: {}\n",
        seed, fixture, player.Seconds(), wallSeconds, player.Seconds() / wallSeconds, scenes.size(),
        exceptions.size(), deadEnds.size(), settled / 1024, last / 1024,
        kSanitized ? " (sanitized, not judged)" : "", sound ? "ok" : "FAILED");
    return sound ? 0 : 1;
}

}  // namespace soak
