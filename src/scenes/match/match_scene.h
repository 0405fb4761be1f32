#pragma once

#include "engine/scene/scene.h"
#include "match/rules/match_referee.h"

namespace scenes {

/// A stadium with everything that plays a chase in it. Nothing happens until the referee is triggered.
MatchReferee& AddMatch(engine::Object& root);
/// The same, for a match that the referee makes up and that never ends.
MatchReferee& AddPractice(engine::Object& root);

void BuildMatch(engine::Scene& scene);
void BuildPractice(engine::Scene& scene);

}  // namespace scenes
