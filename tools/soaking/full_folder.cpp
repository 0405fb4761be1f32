// Plays on a data folder that is full, or that cannot be written: the player must be told that saving failed,
// play must go on, and the files from before must stay whole.

#include <fmt/ranges.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "soak.h"
#include "support/full_disk.h"

namespace soak {
namespace {

constexpr int kBalls = 12;
constexpr const char* kNotice = "Saving failed";

/// Every file of the folder and its subfolders, by path.
std::map<platform::Path, std::string> Contents(const platform::Path& folder) {
    // The paths include the folder itself, so two results can be compared only if they were taken
    // of the same folder.
    std::map<platform::Path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path()] = platform::ReadFile(entry.path());
    }
    return files;
}

/// Makes the owner's permissions hold for root too, as they do for any player.
void GiveUpFileOverrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of this interface spreads the capabilities over two 32-bit words, hence two
    // elements: capability / 32 picks the word and capability % 32 the bit in it.
    __user_cap_data_struct data[2]{};
    syscall(SYS_capget, &header, data);
    for (const unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[capability / 32].effective &= ~(1u << capability % 32);
        // Once gone from the permitted set too, a capability can't be raised again, so this
        // belongs in a process that is about to end.
        data[capability / 32].permitted &= ~(1u << capability % 32);
    }
    syscall(SYS_capset, &header, data);
}

void MakeReadOnly(const platform::Path& folder) {
    // Directories keep their read and search bits, so this walk can still enter them and the game
    // can still load its files.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        chmod(entry.path().c_str(), entry.is_directory() ? 0555 : 0444);
    chmod(folder.c_str(), 0555);
}

// Sets fixed modes and doesn't restore the earlier ones. It lets the next start save again and the
// temporary folder be cleared away.
void MakeWritable(const platform::Path& folder) {
    chmod(folder.c_str(), 0755);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
}

// Plays a little on the healthy folder to give it files worth losing. The standing is taken before
// the driver is destroyed, as the return value is computed first.
Standing Prepare(const platform::Path& folder, uint64_t seed) {
    test::Driver player({.dataFolder = folder, .seed = seed});
    ReachMenu(player);
    StartMatchAndCareer(player, 3);
    return Standing::Now();
}

/// What went wrong in playing on the spoilt folder.
std::vector<std::string> PlayOn(const platform::Path& folder, uint64_t seed) {
    std::vector<std::string> problems;
    try {
        test::Driver player({.dataFolder = folder, .seed = seed});
        bool told = false;
        int frames = 0;
        // Looks for the notice on every tenth frame only, and `told` stays true once it was seen.
        // A notice shown for fewer than ten frames could be missed.
        player.afterFrame = [&] { told |= ++frames % 10 == 0 && player.Shows(kNotice); };
        ReachMenu(player);
        player.Tap({"tournaments", "World T2"});
        std::vector<std::string> balls;
        // Bat may return fewer balls than it was asked for, so each step asks for the rest: after
        // 5 balls, 7 more. The limit of 200 steps ends a game that gets stuck.
        for (int step = 0; step < 200 && balls.size() < kBalls; ++step) {
            if (player.Scene() == "Match") {
                const auto more =
                    player.Bat(test::BattingStyle::Casual, kBalls - static_cast<int>(balls.size()));
                balls.insert(balls.end(), more.begin(), more.end());
            } else if (!player.TryTap("continue")) {
                player.Wait(0.5f);
            }
        }
        ReachMenu(player);
        player.Tap("career");
        // Caught here so that a missing button is reported with the texts on the screen and the
        // checks below still run.
        try {
            player.WaitForButton("campaign");
        } catch (const test::DriverError& error) {
            problems.push_back(fmt::format("{}: [{}]", error.what(), fmt::join(player.Texts(), "|")));
        }
        for (const auto& line : player.Exceptions()) problems.push_back(line);
        if (!told) problems.push_back("the player was not told that saving failed");
        if (balls.size() < kBalls) problems.push_back(fmt::format("only {} balls were bowled", balls.size()));
    } catch (const std::exception& error) {
        // Ends the play, but the problems found before it are kept.
        problems.push_back(error.what());
    }
    return problems;
}

/// The game's side. Exits 0 when the player was told and could play on.
[[noreturn]] void PlaySpoilt(const platform::Path& folder, uint64_t seed, bool isFull) {
    std::optional<test::FullDisk> full;
    if (isFull)
        full.emplace(0);
    else
        GiveUpFileOverrides();
    const auto problems = PlayOn(folder, seed);
    // A full disk would refuse the report too, when it goes to a file.
    full.reset();
    for (const auto& problem : problems) fmt::print(stderr, "{}\n", problem);
    // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent,
    // which could otherwise print the parent's pending output twice.
    _exit(problems.empty() ? 0 : 1);
}

}  // namespace

// Goes through both ways of spoiling a folder, each on a fresh one: prepare, spoil, play in a
// child process, compare the files, then start once more. Returns 0 only if nothing failed.
int RunFullFolder(const std::vector<std::string>& arguments) {
    const auto seed = static_cast<uint64_t>(NumberOption(arguments, "seed", 1));
    int failures = 0;
    for (const bool isFull : {true, false}) {
        const char* way = isFull ? "full" : "unwritable";
        const auto fail = [&](const std::string& what) {
            fmt::print(stderr, "{} folder: {}\n", way, what);
            ++failures;
        };
        test::TemporaryFolder folder;
        const Standing before = Prepare(folder.Path(), seed);
        // Taken once the preparing driver is gone and before anything is spoilt, as the state that
        // must survive.
        const auto files = Contents(folder.Path());

        if (!isFull) MakeReadOnly(folder.Path());
        // The game plays in a child so that the capabilities it gives up are lost there only, and
        // so that a crash ends the child and not this run.
        const pid_t game = fork();
        if (game == 0) PlaySpoilt(folder.Path(), seed + 1, isFull);
        int status = 0;
        // Waits for the child to end, so the permissions don't come back while it still plays.
        waitpid(game, &status, 0);
        if (!isFull) MakeWritable(folder.Path());
        // A child killed by a signal has no exit code, so WIFEXITED is asked first.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("the game did not play on as it should");

        // New files count as failures just as changed ones do, so a leftover partial write is
        // reported as well.
        for (const auto& [path, bytes] : Contents(folder.Path())) {
            const auto old = files.find(path);
            if (old == files.end())
                fail("it left " + path.filename().string());
            else if (old->second != bytes)
                fail("it changed " + path.filename().string());
        }

        // And once there is room again, the old files load as they were.
        test::Driver player({.dataFolder = folder.Path(), .seed = seed + 2});
        ReachMenu(player);
        player.Tap("career");
        player.WaitForButton("campaign");
        for (const auto& problem : StartProblems(player)) fail("the next start: " + problem);
        // Equal bytes are not enough: the game must also arrive at the same standing from them.
        if (Standing::Now() != before)
            fail("the next start loaded " + Standing::Now().Line() + ", not " + before.Line());
    }
    fmt::print("full seed {}: full and unwritable data folders, {} failures: {}\n", seed, failures,
               failures == 0 ? "ok" : "FAILED");
    return failures == 0 ? 0 : 1;
}

}  // namespace soak
