#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"

/// The long runs of tools/soak: each plays the real game through the driver and prints one line of figures.
namespace soak {

/// "fresh" for an empty data folder, or a file of tests/fixtures, put where the game looks for it.
void PutFixture(const platform::Path& folder, const std::string& fixture);

/// Leaves whatever is on the screen by the ways out that every screen must offer: `back`, `quit`, `pause`
/// then `quit`, `continue`, Escape, or the card a pack's reveal asks for. Gives the screen it was stuck on,
/// or nothing once the menu is reached.
std::optional<std::string> FindWayOut(test::Driver& player);

/// Presses on from the start to the menu, closing what the start-up shows.
void ReachMenu(test::Driver& player);

/// From the menu: bats that many balls of a tournament match, then starts a career, so that the data folder
/// holds a profile with a match under way and a career.
void StartMatchAndCareer(test::Driver& player, int balls);

/// The process's resident memory.
long ResidentKilobytes();

/// Whether this build checks memory itself, which makes resident memory no measure of leaks.
constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

/// The player's standing, as the game holds it in memory now.
struct Standing {
    int credits = 0;
    int xp = 0;
    /// Credits not accounted for by the XP ledger's rewards: they only rise by a one-time bonus.
    int unledgered = 0;
    /// No match may be booked twice: its ledger entries lie together, once.
    bool ledgerIsSound = true;
    int matchesComplete = 0;
    /// Balls bowled in the matches under way in the saved competitions.
    int ballsInPlay = 0;
    /// Changes when a one-time bonus may have been paid.
    std::string bonuses;
    bool hasCareer = false;
    int careerProgress = 0;  ///< seasons and matches won, as one count
    /// Balls bowled in the career's match under way.
    int careerBalls = 0;
    int gold = 0, tickets = 0, careerXp = 0;
    /// A career match's result is sent, or about to be, and not yet booked.
    bool settling = false;
    /// Of a start: it found such a result left by the run before, to book at the career's entry.
    bool resumedSettlement = false;

    static Standing Now();
    std::string Line() const;
    static Standing FromLine(const std::string& line);
    bool operator==(const Standing&) const = default;
};

/// What was wrong with a start: what the log and the data folder show.
std::vector<std::string> StartProblems(const test::Driver& player);

int RunMonkey(const std::vector<std::string>& arguments);
int RunKills(const std::vector<std::string>& arguments);
int RunFullFolder(const std::vector<std::string>& arguments);
int RunDamagedFiles(const std::vector<std::string>& arguments);

/// `--name VALUE` among the arguments, or `otherwise`.
std::string Option(const std::vector<std::string>& arguments, const std::string& name,
                   const std::string& otherwise);
long NumberOption(const std::vector<std::string>& arguments, const std::string& name, long otherwise);

}  // namespace soak
