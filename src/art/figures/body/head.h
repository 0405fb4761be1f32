#pragma once

#include "art/figures/body/body.h"

namespace art {

/// Neck, head, face and the outfit's headgear.
void AddHead(engine::MeshBuilder& mesh, Outfit outfit, Detail detail);

}  // namespace art
