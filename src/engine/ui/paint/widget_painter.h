#pragma once

#include "engine/ui/layout/screen.h"
#include "engine/ui/paint/sprite_cache.h"
#include "engine/ui/paint/triangle_list.h"

namespace engine {

/// Turns the screen's widgets into triangles.
void PaintScreen(const Screen& screen, SpriteCache& sprites, TriangleList& list);

}  // namespace engine
