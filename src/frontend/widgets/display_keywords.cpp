/*
 * Turns a keyword and a team, match or tournament into text. The start of the keyword chooses the
 * kind of text, and its end or the number in it chooses the details. An empty optional means that
 * there is nothing to print, while an empty string is a valid text that the caller will show.
 */
#include "frontend/widgets/display_keywords.h"

#include <fmt/core.h>

#include <algorithm>

#include "competitions/tournament_pool.h"
#include "engine/base/strings.h"

namespace display_keywords {
namespace {

/// Every keyword that names a stage has its number after this many characters.
constexpr size_t kStageNumberAt = 10;

std::optional<std::string> NameOf(const Cricketer& cricketer, std::string_view keyword) {
    if (keyword.ends_with("lastonly")) return cricketer.lastName;
    if (keyword.ends_with("full")) return cricketer.FullName();
    if (keyword.ends_with("pref")) return cricketer.PrefName();
    return std::nullopt;
}

std::string PlayerList(std::string_view keyword, const TeamInfo& team) {
    size_t count = team.cricketers.size();
    // A squad smaller than a full side is listed whole.
    if (engine::Contains(keyword, "firstxi")) count = std::min<size_t>(count, TeamInfo::kPlayersInSide);
    std::string lines;
    for (size_t i = 0; i < count; ++i) {
        // The line break goes before each name but the first, so the list does not end in one. A
        // keyword without a known name ending gives an empty list.
        if (const auto name = NameOf(*team.cricketers[i], keyword)) lines += (i > 0 ? "\n" : "") + *name;
    }
    return lines;
}

const Group* StageOf(std::string_view keyword, const TournamentPool& pool) {
    // "grouplist_2" leaves "2", which is groups[2], counted from zero. The min keeps substr from
    // throwing on a keyword shorter than ten characters, and a number outside the list gives null.
    const auto index = engine::ParseInt(keyword.substr(std::min(kStageNumberAt, keyword.size())));
    return index && *index >= 0 && *index < std::ssize(pool.groups) ? pool.groups[*index].get() : nullptr;
}

std::string Standings(const Group& stage, const TournamentPool& pool) {
    // Sorts a copy, so the stage keeps its own order. Only points decide; teams level on points
    // stay in the stage's order, whatever their net run rate.
    auto entries = stage.teams;
    std::ranges::stable_sort(entries, std::greater(),
                             [&](const auto& entry) { return pool.GetPoints(*entry); });
    std::string lines = stage.name + "     / W / L / T / NRR / pts \n";
    for (const auto& entry : entries) {
        lines += fmt::format("{} {}/{}/{}/{:.7g}/ {} pts\n", entry->ToString(), entry->wins, entry->losses,
                             entry->ties, entry->netRunRate, pool.GetPoints(*entry));
    }
    return lines;
}

std::string Fixtures(const Group& stage) {
    std::string lines;
    for (const auto& match : stage.matches) lines += match->ToString() + "\n";
    return lines;
}

bool HasChampion(const TournamentPool& pool) {
    // The checks run in this order because back() needs a group to exist. The last stage must be
    // the final and have a winner, and the pool must name its champion.
    return !pool.groups.empty() && pool.groups.back()->name == "Final" &&
           !pool.groups.back()->winners.empty() && pool.tournamentWinner;
}

}  // namespace

std::optional<std::string> TeamText(std::string_view keyword, const TeamInfo& team) {
    if (keyword.starts_with("teamname")) return team.name;
    if (keyword.starts_with("playerlist")) return PlayerList(keyword, team);
    return std::nullopt;
}

std::optional<std::string> MatchText(std::string_view keyword, const Match& match, bool ofChase) {
    if (keyword.starts_with("score")) {
        // The target is one more than the first innings made: a target of 151 with 6 wickets gives
        // "150/6".
        if (!ofChase) return fmt::format("{}/{}", match.chaseTarget - 1, match.chaseTargetWickets);
        if (match.chasingStats)
            return fmt::format("{}/{}", match.chasingStats->CalculateTotalScore(),
                               match.chasingStats->wicketsFallen);
    } else if (keyword.starts_with("overs") && !(ofChase && match.innings.empty())) {
        return BattingStats::ConvertOvers(ofChase ? match.GetInning()->GetBallsBowled()
                                                  : match.chaseTargetBalls) +
               " overs";
    }
    return std::nullopt;
}

std::optional<std::string> TournamentText(std::string_view keyword, const TournamentPool& pool) {
    const Group* stage = StageOf(keyword, pool);
    // Without such a stage this falls through to an empty optional, so DisplayTextData keeps
    // trying. The match lists below return an empty string instead, which it prints and counts as
    // displayed.
    if (keyword.starts_with("grouplist_") && stage) return Standings(*stage, pool);
    if (keyword.starts_with("matchlist_")) return stage ? stage->name + "\n" + Fixtures(*stage) : "";
    if (keyword.starts_with("matchresult_"))
        return keyword.ends_with("final") && HasChampion(pool) ? pool.tournamentWinner->ToString() + "\n"
                                                               : "";
    if (keyword.starts_with("final")) return stage ? Fixtures(*stage) : "";
    return std::nullopt;
}

}  // namespace display_keywords
