#pragma once

#include "engine/scene/scene.h"

/// From picking a league to lifting its trophy.
namespace scenes {

void BuildTournaments(engine::Scene& scene);
void BuildChooseTeam(engine::Scene& scene);
/// Serves every league: the layout follows the tournament being played.
void BuildTournamentOverview(engine::Scene& scene);
void BuildChampions(engine::Scene& scene);
void BuildDefeat(engine::Scene& scene);
/// Where each match of the 5-over chase ends.
void BuildMultiplayerSetup(engine::Scene& scene);

}  // namespace scenes
