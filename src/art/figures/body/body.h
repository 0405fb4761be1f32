#pragma once

#include <vector>

#include "art/figures/kit.h"
#include "engine/render/mesh.h"

namespace art {

/// What a figure wears and carries.
enum class Outfit { Batter, Bowler, Fielder, Keeper, Umpire };
enum class Detail { Near, Far };

/// Skinned to `rig::Human` at rest, and coloured by `BodyPalette`.
const engine::MeshPtr& BodyMesh(Outfit outfit, Detail detail, bool hasPonytail);
std::vector<engine::Color> BodyPalette(Outfit outfit, const Kit& kit, int playerId);

}  // namespace art
