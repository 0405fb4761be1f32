/*
 * Builds scrollable-style lists by copying a template row from the scene. Each list first clears
 * away old rows, then fills a copy for each record and raises `onRowAdded` where it adds rows, so
 * that listeners can complete them. Sorting acts on the profile's own achievement table, not on a
 * copy.
 */
#include "profile/displays/profile_lists.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/master_list.h"
#include "profile/player_data.h"
#include "profile/stored_ids.h"

namespace {

/// Hides the template and removes the rows that stand beside it.
template <class Row>
void Clear(const engine::Object& list, Row& rowTemplate) {
    // Must come before the loop, which destroys active rows only: a template among the children
    // survives because it is inactive.
    rowTemplate.Self().SetActive(false);
    // Walks a copy of the child list, so that destroying a child cannot disturb the iteration.
    for (engine::Object* child : std::vector(list.Children())) {
        if (child->IsActiveSelf() && child->Get<Row>()) child->Destroy();
    }
}

engine::Object& AddRow(engine::Object& list, const engine::Component& rowTemplate, const std::string& name) {
    engine::Object& row = rowTemplate.Self().Copy(&list);
    row.name = "ACH_" + name;
    // The copy comes from a hidden template and has to be switched on itself.
    row.SetActive(true);
    return row;
}

void SortAchievements() {
    // Stable, so achievements with equal completion keep their order from one opening to the next.
    std::ranges::stable_sort(PlayerData::ach->achievements, {}, &AchievementInfo::completion);
}

}  // namespace

void CreateAchievementBoxList::OnCreate() {
    Clear(Self(), *templateText);
    SortAchievements();
    for (const auto& info : PlayerData::ach->achievements) {
        engine::Object& row = AddRow(Self(), *templateText, info->achievementName);
        const auto texts = row.GetAllInChildren<engine::Text>();
        texts.at(0)->text = info->achievementName;
        texts.at(1)->text = info->description;
        // Truncated rather than rounded: 0.996 shows as 99%, so 100% is kept for a finished
        // achievement.
        texts.at(2)->text = fmt::format("{:.0f}%", std::trunc(info->completion * 100));
        onRowAdded.Raise(row, *info);
    }
}

void UIBigHittingMatchList::OnCreate() {
    Clear(Self(), *templateText);
    SortAchievements();
}

void CreateTrophyList::OnCreate() {
    Clear(Self(), *templateText);
    for (auto newest = PlayerData::trophies.rbegin(); newest != PlayerData::trophies.rend(); ++newest) {
        const Trophy& trophy = **newest;
        const std::string number = std::to_string(trophy.tournamentID);
        auto& row = AddRow(Self(), *templateText, number).Require<UITrophyObject>();
        const League* league = StoredLeague(trophy.tournamentID);
        row.tournamentName->text = league ? league->displayName : number;
        row.teamName->text = StoredTeamName(trophy.teamID);
        // For an unknown team the row keeps the template's picture.
        if (const auto team = MasterList::GetTeam(trophy.teamID)) row.teamLogo->picture = team->logoSprite;
        onRowAdded.Raise(row.Self(), trophy);
    }
}
