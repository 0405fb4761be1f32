#pragma once

#include <optional>

#include "engine/physics/collider.h"

/// The point of `ground` under the pointer, as the main camera sees it; nothing when it is too far off.
std::optional<engine::Vec3> TouchedGround(engine::Collider& ground);
