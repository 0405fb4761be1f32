// Kills the game at random moments of play and of saving, and starts it again on what it left behind.
// Each start must load the profile and the career, lose no more than the ball in flight and pay nothing
// twice. A career match under way is the exception: the career keeps no match until it is settled, and
// charges nothing before, so such a loss is counted and not failed.

#include <fcntl.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <set>

#include "career/settlement.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "platform/data_folder.h"
#include "soak.h"

namespace soak {
namespace {

using Clock = std::chrono::steady_clock;

/// Patience for a start, which is slow under the sanitizers.
constexpr auto kStartTimeout = std::chrono::seconds(120);
/// A kill in play falls this long after the start at most.
constexpr double kLongestPlaySeconds = 5;
/// A kill in saving falls on one of the first this many changes in the data folder.
constexpr int kMostWrites = 60;
constexpr auto kLongestWaitForWrites = std::chrono::seconds(15);

/// What a player does who only wants to play: the buttons that lead on, in order of preference.
const char* const kWanted[] = {"resume",   "continue",   "team_14", "team_52",
                               "World T2", "PLAY AGAIN", "START",   "campaign"};

void Say(int out, const std::string& line) {
    const std::string text = line + "\n";
    if (write(out, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

/// The furthest match of the campaign that can be played.
bool TapNextMatch(test::Driver& player) {
    const auto buttons = player.Buttons();
    const auto last = std::ranges::find_if(
        buttons.rbegin(), buttons.rend(), [](const std::string& name) { return name.starts_with("match_"); });
    return last != buttons.rend() && player.TryTap(*last);
}

/// A screen that offers nothing wanted may still be on its way in, so it is given a few seconds.
void PlayOn(test::Driver& player, const std::vector<std::string>& plays, int& idleSteps) {
    constexpr int kPatientSteps = 40;
    constexpr float kStepSeconds = 0.3f;
    if (player.Scene() == "Match" && !player.CanTap("resume")) {
        player.Bat(test::BattingStyle::Casual, 3);
        return;
    }
    if (player.Scene() == "Menu") {
        player.TryTap(plays[player.random.Range(0, static_cast<int>(plays.size()))]);
        return player.Wait(kStepSeconds);
    }
    if (player.Scene() != "Tutorial") {
        for (const char* wanted : kWanted) {
            if (player.TryTap(wanted)) return player.Wait(kStepSeconds);
        }
        if (TapNextMatch(player)) return player.Wait(kStepSeconds);
        if (++idleSteps < kPatientSteps) return player.Wait(kStepSeconds);
    }
    idleSteps = 0;
    if (!player.TryTap("quit") && !player.TryTap("back")) player.PressKey(engine::Key::Escape);
    player.Wait(kStepSeconds);
}

/// The game's side: starts, says what it loaded and what was wrong, then plays and says how it stands after
/// every frame that changed it, until it is killed.
struct Script {
    /// The menu's buttons to play from: "tournaments", "scenarios", "career".
    std::vector<std::string> plays;
    bool says = false;  ///< what it sees, before each step
};

[[noreturn]] void Play(const platform::Path& folder, uint64_t seed, const Script& script, int out) {
    try {
        test::Driver player({.dataFolder = folder, .seed = seed});
        ReachMenu(player);
        // The career loads when it is first opened, and books a result that the run before left unbooked.
        const bool resumes = QN::Settlement::Pending().has_value();
        player.Tap("career");
        player.Wait(2);
        const auto problems = StartProblems(player);
        Standing last = Standing::Now();
        last.resumedSettlement = resumes;
        Say(out, "start " + last.Line());
        for (const auto& problem : problems) Say(out, "problem " + problem);
        Say(out, "playing");
        ReachMenu(player);
        player.afterFrame = [&] {
            if (const Standing now = Standing::Now(); now != last) Say(out, "now " + (last = now).Line());
        };
        int idleSteps = 0;
        for (;;) {
            if (script.says)
                Say(out, fmt::format("sees {} [{}]", player.Scene(), fmt::join(player.Buttons(), " ")));
            PlayOn(player, script.plays, idleSteps);
            for (const auto& line : player.Exceptions()) Say(out, "problem " + line);
            player.log.clear();
        }
    } catch (const std::exception& error) {
        Say(out, std::string("problem ") + error.what());
        Say(out, "playing");
        pause();
    }
    _exit(0);
}

struct Figures {
    int kills = 0, inSaving = 0, starts = 0;
    int careerMatchesLost = 0, unbookedSettlements = 0, settlementsResumed = 0;
    std::map<int, int> ballsLost;
    std::vector<std::string> failures;
};

/// Compares what a start loaded with how the game last said it stood before it was killed.
void Judge(const Standing& before, const Standing& loaded, Figures& figures, int kill) {
    const auto fail = [&](const std::string& what) {
        figures.failures.push_back(fmt::format("after kill {}: {}\n  before {}\n  loaded {}", kill, what,
                                               before.Line(), loaded.Line()));
    };
    if (!loaded.ledgerIsSound) fail("a match is booked twice in the XP ledger");
    if (loaded.unledgered > before.unledgered && loaded.bonuses == before.bonuses)
        fail("credits were paid that the ledger does not account for");
    if (loaded.xp < before.xp || loaded.matchesComplete < before.matchesComplete)
        fail("a finished match is lost");
    if (loaded.matchesComplete == before.matchesComplete) {
        const int lost = before.ballsInPlay - loaded.ballsInPlay;
        ++figures.ballsLost[lost];
        if (lost > 1) fail(fmt::format("{} balls are lost", lost));
    }
    if (!before.hasCareer) return;
    if (!loaded.hasCareer) fail("the career is lost");
    if (loaded.settling) fail("a settlement is still unbooked after the career's entry");
    figures.settlementsResumed += loaded.resumedSettlement;
    if (loaded.careerProgress < before.careerProgress) fail("career progress is lost");
    if (loaded.careerProgress != before.careerProgress) return;
    if (before.careerBalls - loaded.careerBalls > 1) ++figures.careerMatchesLost;
    // The backend takes the ticket when it settles a match, so a ticket gone means a settled match: one that
    // the start booked from its record, or one the career never booked.
    if (loaded.tickets < before.tickets && !before.settling && !loaded.resumedSettlement) {
        ++figures.unbookedSettlements;
        fail("the backend settled a match that the career had not booked");
    }
}

class Inotify {
public:
    explicit Inotify(const platform::Path& folder) : fd_(inotify_init1(IN_NONBLOCK)) { Watch(folder); }
    ~Inotify() { close(fd_); }
    void Watch(const platform::Path& folder) {
        inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE);
    }
    int Fd() const { return fd_; }
    /// Changes seen since the last call.
    int Take() {
        alignas(inotify_event) char buffer[4096];
        int changes = 0;
        for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;
                 at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
                ++changes;
        }
        return changes;
    }

private:
    int fd_;
};

/// One start of the game, from fork to kill.
class Life {
public:
    Life(const platform::Path& folder, uint64_t seed, const Script& script) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(ends[0]);
            Play(folder, seed, script, ends[1]);
        }
        close(ends[1]);
        in_ = ends[0];
        fcntl(in_, F_SETFL, O_NONBLOCK);
    }
    ~Life() {
        if (pid_ > 0) Kill();
        close(in_);
    }

    int Fd() const { return in_; }
    /// Complete lines read so far.
    std::vector<std::string> Read() {
        char buffer[65536];
        const ssize_t got = read(in_, buffer, sizeof buffer);
        if (got > 0) pending_.append(buffer, got);
        ended_ |= got == 0;
        std::vector<std::string> lines;
        for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            lines.push_back(pending_.substr(0, end));
        return lines;
    }
    bool Ended() const { return ended_; }
    /// Whether it was still running, as it should be.
    bool Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(std::exchange(pid_, -1), &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    std::string pending_;
    bool ended_ = false;
};

}  // namespace

int RunKills(const std::vector<std::string>& arguments) {
    const int kills = static_cast<int>(NumberOption(arguments, "kills", 10));
    const auto seed = static_cast<uint64_t>(NumberOption(arguments, "seed", 1));
    const bool verbose = std::ranges::find(arguments, "--verbose") != arguments.end();
    const std::string plays = Option(arguments, "play", "tournaments,scenarios,career");
    const Script script{engine::Split(plays, ','), verbose};
    engine::RandomSource random(seed);
    test::TemporaryFolder folder;
    Inotify changes(folder.Path());
    Figures figures;
    std::set<std::string> problems;
    std::optional<Standing> before;
    const auto began = Clock::now();

    // The last start is only looked at.
    for (int kill = 0; kill <= kills; ++kill) {
        Life life(folder.Path(), seed * 1000 + kill, script);
        bool playing = false;
        const auto timeout = Clock::now() + kStartTimeout;
        const bool inSaving = kill % 2 == 1;
        const int writes = random.Range(1, kMostWrites + 1);
        const auto playFor = std::chrono::duration<double>(random.Range(0.f, kLongestPlaySeconds));
        Clock::time_point deadline = Clock::time_point::max();
        int seenWrites = 0;
        const auto take = [&] {
            for (const std::string& line : life.Read()) {
                if (verbose) fmt::print(stderr, "{}: {}\n", kill, line);
                if (line.starts_with("start ") && before)
                    Judge(*before, Standing::FromLine(line.substr(6)), figures, kill);
                if (line.starts_with("start ") || line.starts_with("now "))
                    before = Standing::FromLine(line.substr(line.find(' ') + 1));
                // A file set aside stays, and is told of once.
                if (line.starts_with("problem ") && problems.insert(line).second)
                    figures.failures.push_back(fmt::format("start {}: {}", kill, line.substr(8)));
                if (line == "playing") {
                    playing = true;
                    ++figures.starts;
                    changes.Watch(folder.Path() / "device");
                    changes.Take();
                    deadline = Clock::now() +
                               (inSaving ? std::chrono::duration_cast<Clock::duration>(kLongestWaitForWrites)
                                         : std::chrono::duration_cast<Clock::duration>(playFor));
                }
            }
        };
        for (;;) {
            pollfd watched[] = {{life.Fd(), POLLIN, 0}, {changes.Fd(), POLLIN, 0}};
            poll(watched, 2, 5);
            take();
            if (playing && inSaving && (seenWrites += changes.Take()) >= writes) break;
            if (playing && (kill == kills || Clock::now() >= deadline)) break;
            if (!playing && (Clock::now() >= timeout || life.Ended())) {
                figures.failures.push_back(fmt::format("start {} never began to play", kill));
                break;
            }
            if (playing && life.Ended()) break;
        }
        if (kill == kills) break;
        const bool wasRunning = life.Kill();
        ++figures.kills;
        figures.inSaving += inSaving && seenWrites >= writes;
        take();
        if (!wasRunning) figures.failures.push_back(fmt::format("life {} ended before it was killed", kill));
    }

    for (const auto& failure : figures.failures) fmt::print(stderr, "{}\n", failure);
    std::string lost;
    for (const auto& [balls, times] : figures.ballsLost) lost += fmt::format(" {} in {}", balls, times);
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    fmt::print(
        "kills seed {} in {}: {} kills ({} in saving) and {} starts in {:.0f} s, balls lost:{} starts, "
        "career matches under way lost {} (never kept), settlements resumed {}, settled unbooked {}, {} "
        "failures: {}\n",
        seed, plays, figures.kills, figures.inSaving, figures.starts, seconds, lost,
        figures.careerMatchesLost, figures.settlementsResumed, figures.unbookedSettlements,
        figures.failures.size(), figures.failures.empty() ? "ok" : "FAILED");
    return figures.failures.empty() ? 0 : 1;
}

}  // namespace soak
