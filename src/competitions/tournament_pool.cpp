/*
 * Builds a tournament's stages and moves it through them. Load deals the league's teams into
 * groups, finds the player's entry and fills each group with a sorted round robin. After that,
 * each call of ProcessKnockoutStage ranks the finished stage or stages, collects the qualifiers
 * and appends the round that fits their number, until a single qualifier is left and the winner is
 * named. The stages share their TournamentTeam entries, and the player's place among them is kept
 * as an entry, a team and a pair of indices.
 */
#include "competitions/tournament_pool.h"

#include <algorithm>

#include "competitions/introsort.h"
#include "data/master_list.h"

namespace {

using Entries = std::vector<std::shared_ptr<TournamentTeam>>;

struct KnockoutRound {
    size_t sides;
    const char* name;
    float difficultyMultiplier;
};

// A round is looked up by the number of sides left, so only 8, 4 or 2 qualifiers open one.
constexpr KnockoutRound kKnockoutRounds[] = {
    {8, "Quarter-finals", 1.05f}, {4, "Semi-finals", 1.1f}, {2, "Final", 1.15f}};

bool Is(const TournamentTeam& entry, const TeamInfo* team) {
    return team && entry.team->ID == team->ID;
}

/// The player meets the weakest batting sides first; other fixtures go by their chasing side. Across the two
/// kinds this is no consistent order.
bool PlaysEarlier(const Match& a, const Match& b, const TeamInfo* mine) {
    const bool bothMine =
        (Is(*a.chasing, mine) || Is(*a.defending, mine)) && (Is(*b.chasing, mine) || Is(*b.defending, mine));
    const auto skill = [&](const Match& fixture) {
        // When the player chases, the opponent is the defending side, otherwise the chasing one.
        // Either way the player's own fixtures are ranked by the opponent.
        const auto& side = bothMine && Is(*fixture.chasing, mine) ? fixture.defending : fixture.chasing;
        return side->team->CalculateBattingSkill();
    };
    return skill(a) < skill(b);
}

std::vector<std::shared_ptr<Match>> RoundRobin(const TournamentPool& pool, int groupIndex) {
    const Entries& teams = pool.groups[groupIndex]->teams;
    std::vector<std::shared_ptr<Match>> fixtures;
    for (size_t first = 0; first < teams.size(); ++first) {
        for (size_t second = first + 1; second < teams.size(); ++second) {
            auto chasing = teams[first], defending = teams[second];
            // The two sides are local copies, so swapping them for the next leg leaves the group's
            // list alone. Four teams with 2 matches against each other give 6 pairs and 12
            // fixtures.
            for (int leg = 0; leg < pool.matchesAgainstEachTeamInGroup; ++leg, chasing.swap(defending)) {
                fixtures.push_back(std::make_shared<Match>(pool.name, chasing, defending, pool.overs,
                                                           groupIndex, std::ssize(fixtures),
                                                           /*allowTies=*/true,
                                                           /*pointsCount=*/true, 1.f));
            }
        }
    }
    return fixtures;
}

/// Group qualifiers are paired first against last; the winners of a round, neighbour against neighbour.
std::shared_ptr<Group> DrawRound(const TournamentPool& pool, const KnockoutRound& round,
                                 const Entries& sides) {
    // This looks at the last existing stage, so the draw has to happen before the new round is
    // appended to the pool.
    const bool afterGroups = !pool.groups.back()->IsKnockoutRound();
    const int fixtureCount = static_cast<int>(sides.size()) / 2;
    // Half the sides go through: a round of 8 has 4 fixtures and asks for 4 qualifiers.
    auto stage = std::make_shared<Group>(round.name, sides, fixtureCount, pool.pointsPerWin);
    for (int i = 0; i < fixtureCount; ++i) {
        // After the groups, four sides meet as 0-3 and 1-2, which with two qualifiers from each of
        // two groups keeps group mates apart. In later rounds they meet as 0-1 and 2-3.
        const auto& chasing = sides[afterGroups ? i : 2 * i];
        const auto& defending = sides[afterGroups ? sides.size() - 1 - i : 2 * i + 1];
        stage->matches.push_back(std::make_shared<Match>(pool.name, chasing, defending, pool.overs,
                                                         std::ssize(pool.groups), i, /*allowTies=*/false,
                                                         /*pointsCount=*/false, round.difficultyMultiplier));
    }
    return stage;
}

void LetChase(const TeamInfo* team, Group& stage) {
    for (const auto& fixture : stage.matches) {
        // An outcome names the chasing or defending side, not a team, so swapping a played fixture
        // would hand its result to the other team.
        if (!fixture->isMatchStarted && !fixture->isMatchComplete && Is(*fixture->defending, team)) {
            fixture->chasing.swap(fixture->defending);
        }
    }
}

}  // namespace

bool TournamentPool::Load() {
    if (!ImportFromMasterList()) return false;
    // The import has just built new entries, so the player's must be found again, and before
    // PopulateMatches, whose sorting depends on myTeam.
    if (chooseTeamsFromNextMatchOnly) SetMyTeam(myTeam);
    PopulateMatches();
    inKnockoutStages = false;
    return true;
}

bool TournamentPool::ImportFromMasterList() {
    const League* league = MasterList::masterList->GetLeagueFromName(name);
    if (!league) return false;
    ID = league->ID;
    isGeneric = league->isGeneric;

    std::vector<std::vector<std::shared_ptr<TeamInfo>>> dealt(league->groupCount);
    teamList.clear();
    for (const auto& team : league->teams) {
        // The size of teamList is the number of teams dealt so far: with 2 groups, teams 0, 2 and
        // 4 go to the first and 1, 3 and 5 to the second.
        dealt.at(teamList.size() % league->groupCount).push_back(team->info);
        teamList.push_back(team->info);
    }
    groups.clear();
    for (const auto& sides : dealt) {
        groups.push_back(std::make_shared<Group>("Group " + std::to_string(groups.size()), sides,
                                                 qualifiersFromGroup, pointsPerWin));
    }
    return true;
}

void TournamentPool::PopulateMatches() {
    // The flag alone is not enough, because groups that were just imported still need fixtures
    // even if the pool was populated before.
    if (populated && !groups.empty() && !groups.back()->matches.empty()) return;
    for (int g = 0; g < std::ssize(groups); ++g) {
        groups[g]->matches = RoundRobin(*this, g);
        // PlaysEarlier is not the strict weak ordering that std::sort demands, so std::sort cannot
        // take the place of Introsort here.
        Introsort(groups[g]->matches,
                  [&](const auto& a, const auto& b) { return PlaysEarlier(*a, *b, myTeam.get()); });
    }
    populated = true;
}

std::array<int, 2> TournamentPool::ProcessKnockoutStage() {
    // The first call gathers qualifiers from all the groups, later calls from the latest knockout
    // round only.
    const size_t firstStage = inKnockoutStages ? groups.size() - 1 : 0;
    Entries qualifiers;
    for (size_t s = firstStage; s < groups.size(); ++s) {
        groups[s]->CalculateWinners();
        qualifiers.insert(qualifiers.end(), groups[s]->winners.begin(), groups[s]->winners.end());
    }
    inKnockoutStages = true;

    // Two groups with 2 qualifiers each give 4 sides and so the semi-finals. A number without a
    // round appends nothing, which LoopThrough detects by the unchanged stage count.
    const auto* round = std::ranges::find(kKnockoutRounds, qualifiers.size(), &KnockoutRound::sides);
    if (round != std::end(kKnockoutRounds)) groups.push_back(DrawRound(*this, *round, qualifiers));
    // A final has one fixture and therefore one qualifier, so the last stage is still that final
    // and its match decides the winner.
    if (qualifiers.size() == 1) tournamentWinner = groups.back()->matches.at(0)->GetWinner();

    // The size is read again, so a round that was just drawn is covered too.
    for (size_t s = firstStage; s < groups.size(); ++s) LetChase(GetMyTeam()->team.get(), *groups[s]);
    return {static_cast<int>(groups.size()) - 1, 0};
}

void TournamentPool::SetMyTeam(const std::shared_ptr<TeamInfo>& team) {
    // Searching from the last stage backwards picks the player's latest entry when the team
    // appears in several stages.
    for (int g = static_cast<int>(groups.size()); g-- > 0;) {
        const Entries& entries = groups[g]->teams;
        for (int t = static_cast<int>(entries.size()); t-- > 0;) {
            if (!Is(*entries[t], team.get())) continue;
            myTeam_GroupIndex = g;
            myTeam_TeamIndex = t;
            myTournamentTeam = entries[t];
            myTeam = entries[t]->team;
            return;
        }
    }
}

const std::shared_ptr<TournamentTeam>& TournamentPool::GetMyTeam() {
    // The cached entry wins over the indices, which can go stale; they serve only when no entry
    // matches myTeam. SetMyTeam is what replaces the cache.
    if (myTournamentTeam) return myTournamentTeam;
    for (const auto& group : groups) {
        for (const auto& entry : group->teams) {
            if (Is(*entry, myTeam.get())) return myTournamentTeam = entry;
        }
    }
    return GetMyGroup()->teams.at(myTeam_TeamIndex);
}

std::shared_ptr<Match> TournamentPool::GetMyMatch(const TournamentTeam& me) const {
    for (const auto& fixture : GetMyGroup()->matches) {
        if (Is(*fixture->chasing, me.team.get()) || Is(*fixture->defending, me.team.get())) return fixture;
    }
    return nullptr;
}

const std::shared_ptr<Match>& TournamentPool::GetMatch(int group, int matchIndex) const {
    return groups.at(group)->matches.at(matchIndex);
}

int TournamentPool::GetPoints(const TournamentTeam& entry) const {
    // With 3 points per win, 2 wins and a tie make 2 * 3 + 1 * (3 / 2) = 7, whereas the stored
    // points used for ID 0 are 5.
    return ID == 0 ? entry.GetPoints() : entry.GetPoints(pointsPerWin);
}

void TournamentPool::Validate() const {
    // The group index is tested first because the second test uses it to reach the team list.
    nrbf::Require(nrbf::IsIndex(myTeam_GroupIndex, groups) &&
                      nrbf::IsIndex(myTeam_TeamIndex, groups[myTeam_GroupIndex]->teams),
                  "The player's side is not in the tournament");
    nrbf::Require(IsKnown(difficulty), "A tournament has an unknown difficulty");
}
