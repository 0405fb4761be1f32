/*
 * Fills a group's table at start: the group's entries are ranked and handed to the rows from the
 * top, and a row then draws its own figures. Spare rows keep the look they were built with, and so
 * does the whole table when there is no tournament. Entries beyond the last row are not shown.
 */
#include "competitions/overview/group_table.h"

#include <algorithm>
#include <functional>

#include "competitions/current_tournament.h"
#include "engine/scene/object.h"

void UITeamPointsTable::Set(std::shared_ptr<TournamentTeam> entry, TournamentPool& pool) {
    team = std::move(entry);
    name->text = team->ToString();
    wins->text = std::to_string(team->wins);
    losses->text = std::to_string(team->losses);
    ties->text = std::to_string(team->ties);
    points->text = std::to_string(pool.GetPoints(*team));
    logo->picture = LogoOf(*team);
    if (logo2) logo2->picture = logo->picture;
    if (tintIfPlayerTeam && team->team->ID == pool.GetMyTeam()->team->ID)
        Self().Require<engine::Image>().color = tintColor;
}

void UITeamGroupTable::OnStart() {
    TournamentPool* pool = CurrentTournament();
    if (!pool) return;
    auto entries = pool->groups.at(groupID)->teams;
    // Points decide first, so 4 points with a skill of 50 stand above 2 points with 90. Entries
    // equal in both keep the group's order.
    std::ranges::stable_sort(entries, std::greater(), [&](const auto& entry) {
        return std::pair(pool->GetPoints(*entry), entry->team->CalculateBattingSkill());
    });
    for (size_t rank = 0; rank < entries.size() && rank < teams.size(); ++rank)
        teams[rank]->Set(entries[rank], *pool);
}
