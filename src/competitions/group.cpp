/*
 * Builds a tournament's stage and decides who goes through. Entries are either made new from
 * registered teams or shared with an earlier stage, and `CalculateWinners` ranks them in place
 * before filling `winners` by one of two rules.
 */
#include "competitions/group.h"

#include <fmt/core.h>

#include "competitions/introsort.h"
#include "data/master_list.h"
#include "engine/base/strings.h"

namespace {

std::vector<std::shared_ptr<TournamentTeam>> NewEntries(const std::vector<std::shared_ptr<TeamInfo>>& sides) {
    std::vector<std::shared_ptr<TournamentTeam>> entries;
    for (const auto& side : sides) {
        const auto team = MasterList::GetTeam(side->ID);
        // An unregistered side stops the whole group from being built, so `teams` never holds a
        // null entry from here.
        if (!team) throw std::out_of_range(fmt::format("Team {} is not registered", side->ID));
        entries.push_back(std::make_shared<TournamentTeam>(team->info));
    }
    return entries;
}

}  // namespace

Group::Group(std::string name, const std::vector<std::shared_ptr<TeamInfo>>& sides, int numberAdvancingTeams,
             int pointsPerWin)
    : Group(std::move(name), NewEntries(sides), numberAdvancingTeams, pointsPerWin) {}

Group::Group(std::string name, std::vector<std::shared_ptr<TournamentTeam>> entries, int numberAdvancingTeams,
             int pointsPerWin)
    : name(std::move(name)),
      teams(std::move(entries)),
      numberAdvancingTeams(numberAdvancingTeams),
      pointsPerWin(pointsPerWin) {}

void Group::CalculateWinners() {
    Introsort(teams, [&](const auto& a, const auto& b) {
        // Points come first: 6 beats 4 whatever the skill, and batting skill decides only between
        // sides level on points.
        if (GetPoints(*a) != GetPoints(*b)) return GetPoints(*a) > GetPoints(*b);
        return a->team->CalculateBattingSkill() > b->team->CalculateBattingSkill();
    });
    // Without this, a second calculation would add the same sides again.
    winners.clear();
    if (IsKnockoutRound()) {
        // One side per fixture in playing order, so neither the ranking nor `numberAdvancingTeams`
        // affects who goes through.
        for (const auto& match : matches) winners.push_back(match->GetWinner());
    } else {
        for (int rank = 0; rank < numberAdvancingTeams; ++rank) winners.push_back(teams.at(rank));
    }
}

bool Group::IsKnockoutRound() const {
    // The missing first letter lets the search match both "Final" and "Semi-finals". Any group
    // whose name contains these letters is treated as a knockout round.
    return engine::Contains(name, "inal");
}

void Group::Validate() const {
    nrbf::Require(numberAdvancingTeams >= 0 && numberAdvancingTeams <= std::ssize(teams),
                  "More sides go through than the group has");
    nrbf::Require(!IsKnockoutRound() || !matches.empty(), "A knockout round has no fixture");
}
