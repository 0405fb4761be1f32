#pragma once

#include "engine/scene/scene.h"

namespace scenes {

/// Every scene of the game, by the name it is opened with.
engine::SceneCatalog Catalog();

}  // namespace scenes
