#pragma once

#include "art/figures/body/body.h"

namespace art {

/// Neck, head, face and the outfit's headgear.
void AddHead(engine::MeshBuilder& mesh, Outfit outfit, Detail detail);
void AddPonytail(engine::MeshBuilder& mesh);

}  // namespace art
