#pragma once

#include "engine/scene/scene.h"
#include "match/rules/match_referee.h"

namespace scenes {

/// For practice and the tutorial the referee makes up a match, which never ends.
enum class MatchKind { Real, Practice, Tutorial };

/// A stadium with everything that plays a chase in it. Nothing happens until the referee is triggered.
MatchReferee& AddMatch(engine::Object& root, MatchKind kind = MatchKind::Real);

void BuildMatch(engine::Scene& scene);
void BuildPractice(engine::Scene& scene);
void BuildTutorial(engine::Scene& scene);

}  // namespace scenes
