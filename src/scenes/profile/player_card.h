#pragma once

#include "engine/scene/object.h"

namespace scenes {

/// A panel with the player's name, level, XP and credits.
void AddPlayerCard(engine::Object& parent);
/// The level alone, as a pill for a top bar.
void AddLevelCounter(engine::Object& topBar);

}  // namespace scenes
