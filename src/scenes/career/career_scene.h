#pragma once

#include "engine/scene/scene.h"

namespace scenes {

/// The whole card career: every screen and popup is a menu of this one scene.
void BuildCampaign(engine::Scene& scene);

}  // namespace scenes
