/*
 * Fills a detail panel from one StarredMatch. The situation, sides and scores come from the Match
 * that LatestStateOf selects, worded by the situation functions, while the name, story, stars and
 * goals come from the StarredMatch itself. CrestOf and LightStars are shared with the row of
 * matches.
 */
#include "competitions/scenarios/ui_starred_match_details.h"

#include <fmt/core.h>

#include "competitions/scenarios/situation.h"
#include "competitions/sequence_matches_data.h"
#include "data/master_list.h"
#include "engine/base/strings.h"
#include "engine/scene/object.h"

namespace {

// Skipping an unset label is what lets a screen leave out text widgets.
void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

const Match& LatestStateOf(const StarredMatch& starred) {
    const auto& series = SeqData::sequence;
    // Identity is tested by address, so a copy of the current match would be shown in its authored
    // state, not as played.
    const bool isBeingPlayed = series && series->IsUnderWay() && series->GetCurrentMatch().get() == &starred;
    return isBeingPlayed ? *series->LastPlayedMatch() : *starred.match;
}

}  // namespace

std::string CrestOf(const TournamentTeam& side) {
    const auto team = MasterList::GetTeam(side.team->ID);
    return team ? team->logoSprite : "";
}

void LightStars(const std::vector<engine::Ref<engine::Image>>& stars, int count) {
    // A count of 2 lights indexes 0 and 1; a count above the number of images lights them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->Self().SetActive(i < count);
}

void UI_StarredMatchDetails::Set(const StarredMatch& m) {
    // A reference into data owned by the series or by m, valid while that owner keeps the match.
    const Match& match = LatestStateOf(m);
    const TeamInfo& mine = *match.chasing->team;
    const TeamInfo& theirs = *match.defending->team;
    Write(title, m.name);
    Write(subtitle, fmt::format("{} vs {}\n\n{}", mine.name, theirs.name, m.subtitle));
    if (myTeam) myTeam->picture = CrestOf(*match.chasing);
    if (cpuTeam) cpuTeam->picture = CrestOf(*match.defending);

    const auto scoresOf = [&](const TeamInfo& side) {
        const std::string scores = situation::Scores(match, side);
        return scores.empty() ? "Yet to bat" : scores;
    };
    Write(myScores, scoresOf(mine));
    Write(cpuScores, scoresOf(theirs));
    Write(objective, situation::Objective(match));
    Write(limits, situation::Limits(match));
    Write(difficulty, engine::ToUpper(ToString(match.difficulty)));

    LightStars(starImages, m.bestStar);
    // Loops over the widgets, not the goals: spare labels are blanked, so no text from the match
    // shown before remains, and goals beyond the last label are left out.
    for (size_t i = 0; i < starTexts.size(); ++i)
        starTexts[i]->text = i < m.goals.size() ? m.goals[i]->StarString() : "";
    for (size_t i = 0; i < goalTicks.size(); ++i)
        goalTicks[i]->Self().SetActive(i < m.goals.size() && m.goals[i]->isComplete);
}
