/*
 * Builds the authored leagues from two tables. MasterTeamList::Read first reads the teams into a
 * map by key, then turns each league row into a `League` that shares those teams and carries a
 * tournament pool made from the same row. Bad colours, counts, team keys and group sizes fail on
 * their own row during loading. The two lookups search the finished list.
 */
#include "data/league.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "competitions/tournament_stub.h"
#include "data/debug.h"

namespace {

/// By the key that also names a team's text and its crest.
using Teams = std::map<std::string, std::shared_ptr<Team>>;

enum TeamColumn { kKey, kShirt, kTrousers, kTrim, kLettering, kWomen };

// The cells of a league row by position, so the order must match the table's columns.
enum LeagueColumn {
    kId,
    kName,
    kDisplayName,
    kLogo,
    kListed,
    kGeneric,
    kGroups,
    kMeetings,
    kQualifiers,
    kPointsPerWin,
    kOvers,
    kOversChangeable,
    kTeams,
    kTagline
};

engine::Color ReadColour(const TextRow& row, size_t cell) {
    const std::string text = row.Trimmed(cell);
    const char* end = text.data() + text.size();
    uint32_t rgb = 0;
    // from_chars stops at the first character that is no hex digit, so the end test catches
    // "FF8A1G" and the length test catches "FFF".
    if (text.size() != 6 || std::from_chars(text.data(), end, rgb, 16).ptr != end)
        row.Fail(fmt::format("\"{}\" is not a colour like FF8A1F", text));
    return engine::Color::Hex(rgb);
}

Teams ReadTeams(const TextAsset& table) {
    Teams teams;
    for (const TextRow& row : table.RowsAfterHeader()) {
        const std::string key = row.Trimmed(kKey);
        auto team = std::make_shared<Team>();
        team->kit = {ReadColour(row, kShirt), ReadColour(row, kTrousers), ReadColour(row, kTrim)};
        team->kitNameColour = ReadColour(row, kLettering);
        team->isWomens = row.Flag(kWomen);
        team->kitPrimaryColor = team->kit.shirt;
        team->kitSecondaryColor = team->kit.trim;
        team->logoSprite = fmt::format("pictures/crests/{}.svg", key);
        team->teamDataFile = TextAsset::Read(fmt::format("data/teams/{}.csv", key));
        // A repeated key replaces the earlier team.
        teams[key] = std::move(team);
    }
    return teams;
}

int ReadCount(const TextRow& row, LeagueColumn column) {
    const int count = row.Int(column);
    // The minimum of 1 also keeps the group count usable as a divisor in ReadPool.
    if (count < 1) row.Fail(fmt::format("expected at least 1, found {}", count));
    return count;
}

std::shared_ptr<TournamentPool> ReadPool(const TextRow& row, const League& league) {
    auto pool = std::make_shared<TournamentPool>();
    pool->name = league.name;
    pool->matchesAgainstEachTeamInGroup = ReadCount(row, kMeetings);
    pool->qualifiersFromGroup = ReadCount(row, kQualifiers);
    pool->pointsPerWin = ReadCount(row, kPointsPerWin);
    pool->overs = ReadCount(row, kOvers);
    pool->oversChangeable = row.Flag(kOversChangeable);

    // The division rounds down, so 10 teams in 4 groups count as 2 each and 3 qualifiers fail.
    // Since at least 1 qualifier is required, a league without teams fails here too, which keeps
    // front() below valid.
    if (std::ssize(league.teams) / league.groupCount < pool->qualifiersFromGroup)
        row.Fail("a group has more qualifiers than teams");
    // Two groups with 2 qualifiers each give 4, which halves evenly down to a final; three such
    // groups give 6 and fail.
    const int qualifiers = pool->qualifiersFromGroup * league.groupCount;
    if (qualifiers != 2 && qualifiers != 4 && qualifiers != 8)
        row.Fail("a knockout needs 2, 4 or 8 qualifiers");

    // The first side stands in for the player's until one is chosen; only its id is ever read.
    pool->myTeam = league.teams.front()->ReadRecord();
    return pool;
}

League ReadLeague(const TextRow& row, const Teams& teams) {
    League league;
    league.ID = row.Int(kId);
    league.name = row.Trimmed(kName);
    league.displayName = row.Trimmed(kDisplayName);
    league.tagline = row.TextFrom(kTagline);
    league.logo = fmt::format("pictures/leagues/{}.svg", row.Trimmed(kLogo));
    league.isListed = row.Flag(kListed);
    league.isGeneric = row.Flag(kGeneric);
    league.groupCount = ReadCount(row, kGroups);
    for (const std::string& key : row.Words(kTeams)) {
        if (!teams.contains(key)) row.Fail(fmt::format("unknown team \"{}\"", key));
        // The pointer is shared, so leagues that name the same key hold the same `Team` object.
        league.teams.push_back(teams.at(key));
    }
    // ReadPool uses the league's name, teams and group count, so these must be set before it runs.
    league.pool = std::make_shared<TournamentStub>(TournamentStub{ReadPool(row, league)});
    return league;
}

}  // namespace

std::shared_ptr<MasterTeamList> MasterTeamList::Read(const TextAsset& leagueTable,
                                                     const TextAsset& teamTable) {
    const Teams teams = ReadTeams(teamTable);
    auto list = std::make_shared<MasterTeamList>();
    // The leagues keep their teams alive; a team that no league names is gone once `teams` goes
    // out of scope.
    for (const TextRow& row : leagueTable.RowsAfterHeader()) list->leagues.push_back(ReadLeague(row, teams));
    return list;
}

std::shared_ptr<MasterTeamList> MasterTeamList::BuiltIn() {
    return Read(TextAsset::Read("data/leagues.csv"), TextAsset::Read("data/teams.csv"));
}

const League* MasterTeamList::GetLeagueFromName(std::string_view name) const {
    const auto found = std::ranges::find(leagues, name, &League::name);
    // Points into `leagues`, so it is valid only until that vector is changed or destroyed.
    if (found != leagues.end()) return &*found;
    Debug::LogError(fmt::format("Couldn't find League called {}", name));
    return nullptr;
}

const League* MasterTeamList::GetLeagueFromID(int id) const {
    const auto found = std::ranges::find(leagues, id, &League::ID);
    if (found != leagues.end()) return &*found;
    Debug::LogError(fmt::format("Couldn't find League with ID {}", id));
    return nullptr;
}
