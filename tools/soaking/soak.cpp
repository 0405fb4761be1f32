/*
 * Gives the long runs their common tools: a prepared data folder, a way back to the menu from any
 * screen, and a summary of the player's state that can be compared. FindWayOut does the steering;
 * ReachMenu turns its failure into an exception, and StartMatchAndCareer goes through it between
 * the match and the career. Standing::Now reads the game's global state, so it must run in the
 * process that plays; Line and FromLine carry the result to another process as text.
 */
#include "soak.h"

#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "career/cc.h"
#include "career/settlement.h"
#include "engine/base/strings.h"
#include "engine/ui/widget_queries.h"
#include "profile/player_data.h"
#include "profile/save_load.h"

namespace soak {
namespace {

// In game seconds; with half a second after each try, a search makes at most about 240 tries.
constexpr float kWayOutSeconds = 120;
constexpr float kStepSeconds = 0.5f;

// Chooses by type at compile time, so numbers, strings and lists among the saved fields count as 0
// and need no conversion to bool.
template <class Value>
int CountIfTrue(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>)
        return value ? 1 : 0;
    else
        return 0;
}

int BonusFlags(const AchivementData& flags) {
    int set = 0;
    // The count is assigned, not added up, so it relies on the visitor handing over all fields in
    // one call.
    flags.VisitSavedFields([&](const auto&... field) { set = (CountIfTrue(field) + ...); });
    return set;
}

// Gives 0 for a null, unstarted or finished match. The innings are checked before GetInning is
// called, so a match without any never gets that far.
int BallsBowled(const std::shared_ptr<Match>& match) {
    const bool isUnderWay =
        match && match->isMatchStarted && !match->isMatchComplete && !match->innings.empty();
    return isUnderWay ? match->GetInning()->GetBallsBowled() : 0;
}

int BallsInPlay() {
    int balls = 0;
    const auto add = [&](const std::shared_ptr<Match>& match) { balls += BallsBowled(match); };
    for (const auto& save : PlayerData::currentTournaments) add(save->GetCurrentMatch());
    for (const auto& series : PlayerData::currentSequenceMatches) add(series->currentMatchData);
    return balls;
}

}  // namespace

void PutFixture(const platform::Path& folder, const std::string& fixture) {
    if (fixture == "fresh") return;
    const std::string bytes = platform::ReadFile(test::Fixture(fixture));
    // A career fixture is known by `zeze` in its name, in any case, and keeps that name; anything
    // else is put down as the profile's save file.
    const bool isCareer = engine::Contains(engine::ToLower(fixture), "zeze");
    platform::ReplaceFile(folder / (isCareer ? fixture : "KXVBsavefile.kxvb"), bytes);
}

std::optional<std::string> FindWayOut(test::Driver& player) {
    static const std::vector<std::string> kWays = {"back", "quit", "pause", "continue"};
    for (const double end = player.Seconds() + kWayOutSeconds; player.Seconds() < end;) {
        // Being in the menu scene is not enough: its button must also take a tap.
        if (player.Scene() == "Menu" && player.CanTap("tournaments")) return std::nullopt;
        // A fixed order can go round in circles, as pause, quit and then back to the match would.
        std::vector<std::string> offered;
        for (const std::string& button : player.Buttons()) {
            // A pack's reveal is left by picking one of its cards; what it holds was won already.
            if (std::ranges::find(kWays, button) != kWays.end() || button.starts_with("card"))
                offered.push_back(button);
        }
        // The upper end is exclusive, so with 3 buttons offered the choice is 0 to 3, and 3 means
        // Escape. With none offered it is always Escape.
        const int choice = player.random.Range(0, static_cast<int>(offered.size()) + 1);
        if (choice < std::ssize(offered))
            player.TryTap(offered[choice]);
        else
            player.PressKey(engine::Key::Escape);
        player.Wait(kStepSeconds);
    }
    // Time is up: the screen is described by its buttons and at most its first six texts.
    const auto texts = player.Texts();
    return fmt::format("{} offering [{}] and showing \"{}\"", player.Scene(),
                       fmt::join(player.Buttons(), " "),
                       fmt::join(texts.begin(), texts.begin() + std::min<size_t>(texts.size(), 6), "\", \""));
}

void ReachMenu(test::Driver& player) {
    if (const auto stuck = FindWayOut(player)) throw test::DriverError("no way to the menu from " + *stuck);
}

void StartMatchAndCareer(test::Driver& player, int balls) {
    player.Tap({"tournaments", "World T2", "team_14", "continue"});
    // Steps through however many screens ask for `continue`, waiting only when there is none to
    // tap. The limit of 100 steps keeps a match that never opens from hanging the run.
    for (int step = 0; step < 100 && player.Scene() != "Match"; ++step) {
        if (!player.TryTap("continue")) player.Wait(0.5f);
    }
    player.Bat(test::BattingStyle::Casual, balls);
    // The match is left under way here, and the career button is on the menu, so the way back must
    // come first.
    ReachMenu(player);
    player.Tap({"career", "team_52", "continue"});
    player.WaitForButton("campaign");
}

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    // The second figure of statm is the resident set in pages; with 4096-byte pages, 1000 pages
    // give 4000 KB. If the file can't be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Whatever the game has not loaded keeps its default, so this can be called at any point of a
// start.
Standing Standing::Now() {
    Standing now;
    if (PlayerData::xpa) {
        now.xp = PlayerData::xpa->GetXP();
        int ledgered = 0;
        std::set<int> closed;
        std::optional<int> current;
        for (const auto& entry : PlayerData::xpa->xp) {
            ledgered += entry->crReward;
            // A match's entries must form one unbroken group. With matches 7, 7, 9, 7, the 9
            // closes 7, and the last 7 is then found among the closed ones, which makes the ledger
            // unsound.
            if (entry->matchUnique == current) continue;
            if (current) closed.insert(*current);
            now.ledgerIsSound &= !closed.contains(entry->matchUnique);
            current = entry->matchUnique;
        }
        now.credits = PlayerData::credits;
        // With 500 credits and ledger rewards of 450 in all, 50 are unledgered.
        now.unledgered = PlayerData::credits - ledgered;
    }
    if (PlayerData::statistics) now.matchesComplete = PlayerData::statistics->matchesComplete;
    now.ballsInPlay = BallsInPlay();
    // Flags set and codes used, as in `3/2`. It must hold no space, since FromLine reads it as one
    // word.
    now.bonuses = fmt::format("{}/{}", PlayerData::ach ? BonusFlags(*PlayerData::ach) : 0,
                              PlayerData::codesUsed_new.size());
    if (const auto& career = QN::CC::career) {
        now.hasCareer = true;
        // Season 2 with seasonMatch 5 gives 2005, so a later season outranks any match count below
        // 1000.
        now.careerProgress = career->campaign.season * 1000 + career->campaign.seasonMatch;
        now.gold = career->gold ? career->gold->GetMoney() : 0;
        now.tickets = career->tickets ? career->tickets->GetMoney() : 0;
        now.careerXp = career->xpData ? career->xpData->GetXP() : 0;
        now.careerBalls = BallsBowled(QN::Campaign::OwnFixture());
        now.settling = QN::Settlement::Pending().has_value();
    }
    return now;
}

// The order must match FromLine exactly, and a new field must be added to both or it is lost
// between processes. Booleans are written as 0 and 1, the form a stream reads by default.
std::string Standing::Line() const {
    return fmt::format("{} {} {} {:d} {} {} {} {:d} {} {} {} {} {} {:d} {:d}", credits, xp, unledgered,
                       ledgerIsSound, matchesComplete, ballsInPlay, bonuses, hasCareer, careerProgress,
                       careerBalls, gold, tickets, careerXp, settling, resumedSettlement);
}

Standing Standing::FromLine(const std::string& line) {
    Standing s;
    // A line that breaks off raises no error; the fields after the break keep their defaults.
    std::istringstream(line) >> s.credits >> s.xp >> s.unledgered >> s.ledgerIsSound >> s.matchesComplete >>
        s.ballsInPlay >> s.bonuses >> s.hasCareer >> s.careerProgress >> s.careerBalls >> s.gold >>
        s.tickets >> s.careerXp >> s.settling >> s.resumedSettlement;
    return s;
}

// Reads the driver's log, so it must be called before the log is cleared. Files set aside stay in
// the folder and are reported again by later starts.
std::vector<std::string> StartProblems(const test::Driver& player) {
    static const char* kSigns[] = {"Exception:", "Corrupted file", "COULDNT SERIALIZE", "cannot be read",
                                   "ERROR: ",    "were damaged",   "was damaged"};
    std::vector<std::string> problems;
    for (const std::string& line : player.log) {
        if (std::ranges::any_of(kSigns, [&](const char* sign) { return engine::Contains(line, sign); }))
            problems.push_back(line);
    }
    for (const auto& file : platform::ListFiles(player.Folder())) {
        const std::string name = file.filename().string();
        if (engine::Contains(name, "BROKEN") || engine::Contains(name, "unreadable"))
            problems.push_back("set aside: " + name);
    }
    if (player.Shows("NOT LOADED")) problems.push_back("the game says: NOT LOADED");
    return problems;
}

std::string Option(const std::vector<std::string>& arguments, const std::string& name,
                   const std::string& otherwise) {
    const auto found = std::ranges::find(arguments, "--" + name);
    // The first occurrence counts, and a name at the very end, with no value after it, gives the
    // default.
    return found != arguments.end() && found + 1 != arguments.end() ? *(found + 1) : otherwise;
}

long NumberOption(const std::vector<std::string>& arguments, const std::string& name, long otherwise) {
    const std::string text = Option(arguments, name, "");
    // Text that does not begin with a number makes std::stol throw, which main reports as a failed
    // run.
    return text.empty() ? otherwise : std::stol(text);
}

}  // namespace soak
