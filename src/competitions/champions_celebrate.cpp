/*
 * Books the end of a decided tournament when the component is created, then saves the profile. The
 * pool's winner is compared with the player's own entry: a defeat leads to the runner-up award
 * alone, while a title adds the trophy records and then goes through the title awards and the
 * collection's progress. Flags in `PlayerData::ach` remember which rewards have been paid; they
 * are set, and the credits added, in the callbacks handed to `PlayerData::SetAchievement`. The
 * trophy must be recorded before the collection is counted, because the count is the size of
 * `PlayerData::trophies`.
 */
#include "competitions/champions_celebrate.h"

#include <algorithm>

#include "engine/base/wall_clock.h"
#include "platform/games_service.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/gpg_str.h"

namespace {

using Flag = bool AchivementData::*;

constexpr char kWorldChampionship[] = "Cricket World Championship 2015";
constexpr char kTriSeries[] = "Tri Series AUS vs ENG vs IND";
constexpr int kMumbai = 20;
constexpr int kAfghanistan = 14;
constexpr double kAchieved = 100;
constexpr int kRunnerUpCredits = 15;
constexpr int kChampionOfChampionsCredits = 250;
constexpr int kCollectorCredits = 135;

/// Raises an achievement whose reward has not been paid, and pays it when the games service answers.
void Award(bool earned, const std::string& achievement, Flag paid, int credits,
           double completion = kAchieved) {
    // The flag is tested twice. Here it keeps a paid achievement from being raised again; in the
    // callback `std::exchange` sets it and pays only if it was still clear, so two answers to the
    // same award add the credits once. The captures are copies because the answer can come after
    // this call has returned.
    PlayerData::SetAchievement(earned && !(*PlayerData::ach.*paid), achievement, completion, [=](bool) {
        if (!std::exchange(*PlayerData::ach.*paid, true)) PlayerData::credits += credits;
    });
}

/// The two oldest competitions keep the numbers that their trophies have always had.
int TrophyNumber(const TournamentPool& pool) {
    if (pool.name == kWorldChampionship) return 0;
    return pool.name == kTriSeries ? 1 : pool.ID;
}

// Each side counts once, so a repeated title with the same side returns before the service or the
// credits are touched. That early return matters because the callback below, unlike the one in
// `Award`, tests no paid flag.
void CountWorldTitle(int teamId) {
    std::vector<int>& winners = PlayerData::ach->teamsWonCWCWith;
    if (std::ranges::count(winners, teamId)) return;
    winners.push_back(teamId);
    if (auto* service = platform::Find<platform::GamesService>())
        service->IncrementAchievement(GPGStr::ach_ChampionOfChampions, 1);
    // The integer division gives 0 until the set is full: one nation short means a completion of 0
    // and an unearned achievement, the full set means 1 and a completion of 100.
    const int fullSets = static_cast<int>(winners.size()) / AchivementData::kChampionshipNations;
    PlayerData::SetAchievement(fullSets > 0, GPGStr::ach_ChampionOfChampions, fullSets * kAchieved,
                               [](bool) { PlayerData::credits += kChampionOfChampionsCredits; });
}

void AwardTitle(const std::string& name, const TournamentTeam& champions) {
    using A = AchivementData;
    const int teamId = champions.team->ID;
    // The difficulty is the preference as it stands when the title is booked.
    const bool onLegend =
        platform::Prefs().GetInt("nextmatchdifficulty") == static_cast<int>(Match::DifficultyMode::Legend);
    if (name == kWorldChampionship) {
        Award(true, GPGStr::ach_WorldChampions, &A::hasWonCWC, 50);
        Award(champions.losses == 0, GPGStr::ach_UnbeatableWorldChampions, &A::hasWonCWCUnbeaten, 75);
        Award(onLegend, GPGStr::ach_hasWonCWCFinalLegendary, &A::hasWonCWCFinalLegendary, 100);
        CountWorldTitle(teamId);
    } else if (name == kTriSeries) {
        Award(true, GPGStr::ach_hasWonAUSENGINDTriangular, &A::hasWonAUSENGINDTriangular, 50);
        Award(onLegend, GPGStr::ach_hasWonAUSENGINDTriangularFinalLegendary,
              &A::hasWonAUSENGINDTriangularFinalLegendary, 100);
    } else if (name == "IPL") {
        Award(true, GPGStr::ach_NPLWin, &A::hasWonNPL, 100);
        // Both conditions must hold: the Legend setting and the side whose id is 20. Any other
        // side still gets the plain award above.
        Award(onLegend && teamId == kMumbai, GPGStr::ach_NPLWinMumbaiLegend, &A::hasWonNPLMumbaiLegend, 250);
    } else if (name == "AsiaCup") {
        Award(true, GPGStr::ach_AsiaCupWin, &A::hasWonAsiaCup, 75);
        Award(onLegend && teamId == kAfghanistan, GPGStr::ach_AsiaCupWinAfgLegend, &A::hasWonAsiaCupAfgLegend,
              150);
    }
    // These four run for each title, and the comparison decides whether the award is earned. The
    // names differ, so at most one of them is.
    Award(name == "World T2", GPGStr::ach_WorldT2Win, &A::hasWonWorldT2, 35);
    Award(name == "AussieBash", GPGStr::ach_AussieBash, &A::hasWonAussieBash, 45);
    Award(name == "IPL2016", GPGStr::ach_IPL2016, &A::hasWonIPL2016, 45);
    Award(name == "W Bash", GPGStr::ach_WBash, &A::hasWonWBash, 35);
}

/// Every trophy is progress; only the last of the set pays.
void CountTowardsCollection() {
    // The cast keeps the fraction, which integer division would cut to 0 until the set was full.
    const double share =
        static_cast<double>(PlayerData::trophies.size()) / AchivementData::kCollectorTrophies;
    // A collection larger than the set comes here too; the paid flag stops a second payment.
    if (share >= 1)
        Award(true, GPGStr::ach_5Trophies, &AchivementData::won5Trophies, kCollectorCredits, 1);
    else
        PlayerData::SetAchievement(!PlayerData::ach->won5Trophies, GPGStr::ach_5Trophies, share);
}

void Book(TournamentPool& pool) {
    // `OnCreate` tests this flag, so setting it first is what keeps a reopened scene from booking
    // the same pool again.
    pool.tournamentComplete = true;
    const TournamentTeam& mine = *pool.GetMyTeam();
    // One flag serves all tournaments, so the 15 credits are paid for a single defeat and not
    // again while it stays set.
    if (pool.tournamentWinner->team->ID != mine.team->ID)
        return Award(true, GPGStr::ach_hasLostCWC, &AchivementData::hasLostCWC, kRunnerUpCredits);

    ChampionsCelebrate::justBecameChampions = true;
    PlayerData::tournamentsWon.push_back(TrophyNumber(pool));
    PlayerData::trophies.push_back(std::make_shared<Trophy>(
        Trophy{TrophyNumber(pool), mine.team->ID, Trophy::ToFileTime(engine::WallClock::Now())}));
    AwardTitle(pool.name, mine);
    CountTowardsCollection();
}

}  // namespace

void ChampionsCelebrate::OnCreate() {
    const auto& save = TournamentData::saveData;
    // Tested from the outside in, so that nothing is read through a null save or tournament.
    const bool isDecided = save && save->tournament && save->tournament->tournamentWinner;
    // `saveData` can still hold a tournament while another kind of competition is being played,
    // hence the test of the type.
    if (PlayerData::currentTournamentType == PlayerData::TournamentType::Tournament && isDecided &&
        !save->tournament->tournamentComplete) {
        Book(*save->tournament);
    }
    SaveLoad::Save();
}
