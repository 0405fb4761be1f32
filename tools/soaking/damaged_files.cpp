// Starts the game on damaged profile and career files: it must start, and keep each damaged file it cannot
// use.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/base/random.h"
#include "soak.h"

namespace soak {
namespace {

// One undamaged file to start from. Several sources may share a name, since each trial puts a
// single one into a fresh folder.
struct Source {
    std::string name;  ///< the name it is stored under in the data folder
    std::string bytes;
};

/// The fixtures, and the files the game writes itself after a little play.
std::vector<Source> Sources(uint64_t seed) {
    std::vector<Source> sources = {
        {"KXVBsavefile.kxvb", platform::ReadFile(test::Fixture("profile-v13.kxvb"))},
        {"KXVBsavefile.kxvb", platform::ReadFile(test::Fixture("profile-v7.kxvb"))},
        {"KXVBsavefile.kxvb", platform::ReadFile(test::Fixture("profile-heavy.kxvb"))},
        {"ZEZE_career001.arx", platform::ReadFile(test::Fixture("ZEZE_career001.arx"))},
    };
    // Plays a little so that the last two sources are files as the game now writes them, next to
    // the stored fixtures. That makes six sources in all.
    test::Driver player({.seed = seed});
    ReachMenu(player);
    StartMatchAndCareer(player, 8);
    for (const char* name : {"KXVBsavefile.kxvb", "ZEZE_career001.arx"})
        sources.push_back({name, platform::ReadFile(player.Folder() / name)});
    return sources;
}

/// One of the ways a file gets damaged: bits flipped, cut short, bytes lost, added, repeated or zeroed.
std::string Damage(std::string bytes, engine::RandomSource& random) {
    // The + 1 lets `size` itself come up, so callers pass the last offset they can accept.
    const auto at = [&](size_t size) {
        return static_cast<size_t>(random.Range(0, static_cast<int>(size) + 1));
    };
    // A run is 1 to 65 bytes long, and may be one byte longer than a short file. The inner min
    // keeps the unsigned subtraction below from wrapping: with 10 bytes and a run of 11, `from` is
    // 0. With 1000 bytes and a run of 20 it is 0 to 980.
    const size_t run = 1 + at(std::min<size_t>(bytes.size(), 64));
    const size_t from = at(bytes.size() - std::min(run, bytes.size()));
    switch (random.Range(0, 8)) {
        case 0:
            // The check for an empty file comes before size() - 1, which would wrap round. The
            // same bit may be drawn twice and so be restored.
            for (int flips = random.Range(1, 9); flips > 0 && !bytes.empty(); --flips)
                bytes[at(bytes.size() - 1)] ^= static_cast<char>(1 << random.Range(0, 8));
            break;
        case 1: bytes.resize(at(bytes.size())); break;
        // erase and substr stop at the end of the string, so a run that is too long does no harm
        // here or in the repeating case.
        case 2: bytes.erase(from, run); break;
        case 3:
            for (size_t i = 0; i < run; ++i)
                bytes.insert(bytes.begin() + from, static_cast<char>(random.Range(0, 256)));
            break;
        case 4: bytes.insert(from, bytes.substr(from, run)); break;
        case 5: bytes.replace(from, run, std::string(run, '\0')); break;
        // The zeros number `run` even where fewer bytes are replaced, so a 10-byte file with a run
        // of 11 grows by one.
        case 6:
            for (size_t i = from; i < std::min(bytes.size(), from + run); ++i)
                bytes[i] = static_cast<char>(random.Range(0, 256));
            break;
        // The extremes: an empty file, or no more than its first byte.
        default: bytes = random.Value() < 0.5f ? "" : bytes.substr(0, 1); break;
    }
    return bytes;
}

// Compares contents and not names, so a damaged file counts as kept even if it was renamed.
bool IsKept(const platform::Path& folder, const std::string& damaged) {
    for (const auto& file : platform::ListFiles(folder)) {
        if (platform::ReadFile(file) == damaged) return true;
    }
    return false;
}

}  // namespace

// Runs one trial per file number, each in its own folder, and returns 0 only if none of them
// failed. A failure is noted and the run goes on to the next file.
int RunDamagedFiles(const std::vector<std::string>& arguments) {
    const int files = static_cast<int>(NumberOption(arguments, "files", 40));
    const auto seed = static_cast<uint64_t>(NumberOption(arguments, "seed", 1));
    const int first = static_cast<int>(NumberOption(arguments, "from", 0));
    const bool verbose = std::ranges::find(arguments, "--verbose") != arguments.end();
    const auto sources = Sources(seed);
    const auto began = std::chrono::steady_clock::now();

    int readWhole = 0, keptAside = 0;
    std::vector<std::string> failures;
    for (int number = first; number < first + files; ++number) {
        // Takes the sources in turn: with six of them, file 13 uses source 1.
        const Source& source = sources[number % sources.size()];
        // Each file has a generator of its own, seeded from its number: seed 2 and file 13 give
        // 200013. The damage therefore doesn't depend on the files before it, and a single number
        // can be repeated through the `from` and `files` options with the same seed.
        engine::RandomSource random(seed * 100'000 + number);
        const std::string damaged = Damage(source.bytes, random);
        const auto fail = [&](const std::string& what) {
            failures.push_back(
                fmt::format("file {} ({} of {}): {}", number, source.name, number % sources.size(), what));
        };
        test::TemporaryFolder folder;
        platform::ReplaceFile(folder.Path() / source.name, damaged);
        try {
            test::Driver player({.dataFolder = folder.Path(), .seed = seed});
            ReachMenu(player);
            player.Tap("career");
            player.Wait(3);
            // Exceptions logged by the game don't end the trial, so one file can add several
            // failures and still be counted as read whole or kept aside.
            for (const auto& line : player.Exceptions()) fail(line);
            // A file the game could read whole may be saved over; any other must be found as it was.
            if (StartProblems(player).empty()) {
                ++readWhole;
                if (verbose) fmt::print(stderr, "file {} ({}) was read whole\n", number, source.name);
            } else if (IsKept(folder.Path(), damaged))
                ++keptAside;
            else
                fail("the damaged file is gone");
        } catch (const std::exception& error) {
            fail(error.what());
        }
    }
    for (const auto& failure : failures) fmt::print(stderr, "{}\n", failure);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    fmt::print("damaged seed {}: files {} to {} in {:.0f} s, {} read whole, {} kept aside, {} failures: {}\n",
               seed, first, first + files - 1, seconds, readWhole, keptAside, failures.size(),
               failures.empty() ? "ok" : "FAILED");
    return failures.empty() ? 0 : 1;
}

}  // namespace soak
