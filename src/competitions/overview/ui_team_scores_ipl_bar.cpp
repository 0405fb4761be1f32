/*
 * Draws one side's bar in a chart, with its height set by the score's share of `maxScore`.
 */
#include "competitions/overview/ui_team_scores_ipl_bar.h"

#include <fmt/core.h>

#include "data/master_list.h"
#include "engine/scene/object.h"

namespace {

// 999 stays "999", while 1500 becomes "1.5 k".
std::string Abbreviated(int value) {
    return value < 1000 ? std::to_string(value) : fmt::format("{:.1f} k", value / 1000.0);
}

}  // namespace

void UITeamScoresIPLBar::SetTeam(int teamID, int score, int count, int maxScore) {
    const auto team = MasterList::GetTeam(teamID);
    for (const auto& logo : teamLogo) logo->picture = team ? team->logoSprite : "";
    totalScore->text = Abbreviated(score);
    playerCount->text = Abbreviated(count);
    // Half of `maxScore` with the default heights gives 263 + 0.5 * 354 = 440. A `maxScore` of 0
    // would divide by zero, so it gives the lowest height.
    const float share = maxScore > 0 ? static_cast<float>(score) / maxScore : 0;
    Self().Require<engine::Widget>().height = lowestHeight + share * (highestHeight - lowestHeight);
}
