#pragma once

#include "engine/scene/object.h"

namespace scenes {

// The profile's tabs for what the player has won. Each returns the page it adds.

engine::Object& AddAchievementsTab(engine::Object& parent);
engine::Object& AddTrophiesTab(engine::Object& parent);
engine::Object& AddChampionshipTab(engine::Object& parent);

}  // namespace scenes
