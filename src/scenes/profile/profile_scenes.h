#pragma once

#include "engine/scene/scene.h"

namespace scenes {

/// The player's card beside tabs for statistics, achievements, trophies, championship nations and codes.
void BuildProfile(engine::Scene& scene);
/// Every file of the data folder, with restore and start-afresh.
void BuildSaveFiles(engine::Scene& scene);

}  // namespace scenes
