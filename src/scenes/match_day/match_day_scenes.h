#pragma once

#include "engine/scene/scene.h"

struct Match;

/// The screens on either side of a match.
namespace scenes {

void BuildMatchSetup(engine::Scene& scene);
void BuildFirstInning(engine::Scene& scene);
void BuildMatchEnd(engine::Scene& scene);

/// The match in `MatchData`. Throws without one, which leaves the player on the screen they came from.
Match& MatchOfTheDay();

}  // namespace scenes
