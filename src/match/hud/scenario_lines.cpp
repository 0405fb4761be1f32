/*
 * Refreshes the limits late in each frame, shows them only while the win line is active, and
 * replaces that line's text except in a Test that is not a survival.
 */
#include "match/hud/scenario_lines.h"

#include "competitions/scenarios/situation.h"
#include "engine/scene/object.h"

void ScenarioLines::OnLateUpdate() {
    if (!MatchData::match) return;
    const Match& match = *MatchData::match;
    limits->Self().SetActive(toWin->Self().IsActiveSelf());
    limits->text = situation::Limits(match);
    if (match.type != Match::MatchType::TestMatch || situation::IsSurvival(match))
        toWin->text = situation::Objective(match);
}
