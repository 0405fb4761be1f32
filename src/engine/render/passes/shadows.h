#pragma once

#include "engine/render/passes/surfaces.h"

namespace engine {

/// Shadows on the ground. The ground is flat, so each caster is simply drawn again, squashed onto it: sharp
/// at any distance, and free for every pixel that is not in shadow.
void DrawShadows(Surfaces& surfaces, const View& view, const Lighting& lighting, const DrawList& list);

}  // namespace engine
