#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/text.h"

class ScorecardListBatting;
struct Match;

/// The screens on either side of a match.
namespace scenes {

void BuildMatchSetup(engine::Scene& scene);
void BuildFirstInning(engine::Scene& scene);
void BuildMatchEnd(engine::Scene& scene);

/// What the caller has still to fill.
struct ResultPanels {
    engine::Text& outcome;
    ScorecardListBatting& scorecard;
};

/// A finished chase: both totals, the batting card and what it earned.
ResultPanels AddResultPanels(engine::Object& column, const Match& match);

/// The match in `MatchData`. Throws without one, which leaves the player on the screen they came from.
Match& MatchOfTheDay();

}  // namespace scenes
