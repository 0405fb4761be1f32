/*
 * Declares the functions that fill a given scene with its objects.
 */
#pragma once

#include "engine/scene/scene.h"

namespace scenes {

void BuildStart(engine::Scene& scene);
void BuildMenu(engine::Scene& scene);
void BuildLoading(engine::Scene& scene);
void BuildRoster(engine::Scene& scene);

}  // namespace scenes
