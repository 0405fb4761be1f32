/*
 * Records the start and the end of a match in the profile's statistics, achievements and
 * leaderboards, and in analytics. The earnings go through the match's account, which must stay
 * open until everything known at the end has been booked. The end settles the outcome first, as
 * the totals, the announcement and the achievements all read what that step leaves in the match.
 */
#include "match/rules/match_records.h"

#include <algorithm>
#include <vector>

#include "match/rules/difficulty.h"
#include "platform/games_service.h"
#include "profile/player_data.h"
#include "services/gpg_str.h"
#include "services/kx_analytics.h"

namespace {

using Fact = std::pair<std::string_view, KXAnalytics::Value>;

/// An average means little until this many wickets have been lost.
constexpr int kWicketsForAverage = 10;

template <class... More>
void Announce(const char* event, const char* verb, const Match& match, More... more) {
    // The list is a named variable because it is read twice; its elements live as long as it does.
    const std::initializer_list<Fact> facts{{"playerTeam", match.chasing->team->ID},
                                            {"opponentTeam", match.defending->team->ID},
                                            {"overs", match.overs},
                                            {"target", match.chaseTarget},
                                            {"tournament", match.tournamentName},
                                            more...};
    KXAnalytics::CustomEvent(event, KXAnalytics::Table(facts));
    // Each fact is also sent on its own under the common event, with the verb telling start from
    // end.
    for (const auto& [key, value] : facts) KXAnalytics::CustomEvent("Match", {verb, key, value});
}

void AnnounceEnd(const Match& match) {
    // Both tables are indexed by the outcome's value, so their order must follow the enum:
    // Chasing, Tie, Defending.
    constexpr const char* kOutcomes[] = {"Chasing", "Tie", "Defending"};
    constexpr const char* kVerbs[] = {"Chased", "Tied", "Defended"};
    const auto outcome = static_cast<size_t>(match.outcome);
    Announce("matchFinished", kVerbs[outcome], match, Fact{"outcome", kOutcomes[outcome]},
             Fact{"score", match.chasingStats->CalculateTotalScore()},
             Fact{"wickets", match.chasingStats->wicketsFallen},
             Fact{"balls", match.GetInning()->GetBallsBowled()});
}

void RecordTotals(const BattingStats& card) {
    PlayerStats& stats = *PlayerData::statistics;
    stats.overallRuns += card.CalculateTotalScore();
    stats.overallWickets += card.wicketsFallen;
    ++stats.matchesComplete;
    // 300 runs for 12 wickets give 25. The average stays 0 while there are too few wickets, which
    // also rules out a division by zero. The cast keeps the fraction.
    stats.overallBattingAverage = stats.overallWickets > kWicketsForAverage
                                      ? static_cast<float>(stats.overallRuns) / stats.overallWickets
                                      : 0;

    PlayerData::SetLeaderboard(true, PlayerData::xpa->GetXP(), GPGStr::leaderboard_CWC_XP);
    PlayerData::SetLeaderboard(true, stats.overallRuns, GPGStr::leaderboard_Runs);
    PlayerData::SetAchievement(true, GPGStr::ach_Runmaker,
                               static_cast<double>(stats.overallRuns) / AchivementData::kRunmakerRuns);
    PlayerData::SetLeaderboard(true, stats.matchesComplete, GPGStr::leaderboard_Matches);
}

// Counts a nation once, however many championship matches are finished with it. The nation is
// noted in the profile even when there is no games service to tell.
void RecordChampionshipNation(const MatchAccount& account) {
    std::vector<int>& nations = PlayerData::ach->teamsUsedInCWC;
    const int nation = account.Played().chasing->team->ID;
    if (std::ranges::count(nations, nation) > 0) return;
    nations.push_back(nation);
    if (auto* service = platform::Find<platform::GamesService>())
        service->IncrementAchievement(GPGStr::ach_Globetrotter, 1);
    // The callback holds a copy of the account, which shares its closed flag. An answer that
    // arrives after closing is therefore still booked, straight into the ledger.
    PlayerData::SetAchievement(std::ssize(nations) >= AchivementData::kChampionshipNations,
                               GPGStr::ach_Globetrotter, 100,
                               [account](bool) { account.Book("Achievements", 75, 30); });
}

}  // namespace

void RecordMatchStart(const MatchAccount& account) {
    Match& match = account.Played();
    // Sets the flag and tells whether it was clear, so that a resumed match is not announced a
    // second time.
    const bool isNew = !std::exchange(match.isMatchStarted, true);
    // Entries a new match carries are dropped before its own first one is booked. A resumed match
    // keeps what it has earned, and gets the starting XP again only if it has no entries.
    if (isNew) match.accumulatedXP.clear();
    if (match.accumulatedXP.empty())
        account.Book("Started match", ByDifficulty(match.difficulty, 1, 2, 3), 0);
    if (!isNew) return;
    Announce("matchStart", "Started", match);
    KXAnalytics::CustomEvent("Match", {"Started", match.tournamentName, 1});
}

void RecordMatchEnd(const MatchAccount& account, const Verdict& verdict) {
    Match& match = account.Played();
    // Must run first: it sets the outcome and hands the match its cards, which the next lines
    // dereference.
    match.CompleteMatchOutcome(account.Id(), verdict.lostMatch, verdict.wonMatch, verdict.useOldSystem);
    RecordTotals(*match.chasingStats);
    AnnounceEnd(match);

    const bool isChampionship = match.tournamentName == kWorldChampionship;
    if (isChampionship)
        account.Report(GPGStr::ach_hasFinishedCWCMatch, &AchivementData::hasFinishedCWCMatch, {25, 25});
    // Winning is not enough: the chase must not have lost a single wicket.
    if (match.outcome == Match::MatchOutcome::Chasing && match.chasingStats->wicketsFallen == 0)
        account.Report(GPGStr::ach_hasWonWithoutLosingWicket, &AchivementData::hasWonWithoutLosingWicket,
                       {50, 15});
    if (isChampionship) RecordChampionshipNation(account);
    // Comes last, so that the entries booked above are merged and moved to the ledger together.
    account.Close();
}
