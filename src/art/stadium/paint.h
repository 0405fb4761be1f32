#pragma once

#include <string_view>

#include "engine/render/texture.h"

/// Small tools for the stadium's painted textures.
namespace art {

/// Smooth, from -1 to 1, with about one bump to a unit. It repeats every `period` units.
float Noise(engine::Vec2 at, int period = 1024);

/// White, fading out from the middle.
const engine::TexturePtr& SoftSpot();

/// Letters a line in the heading face, centred on `middle` and made smaller where it would exceed `room`.
void Letter(engine::Bitmap& bitmap, std::string_view text, engine::Vec2 middle, engine::Vec2 room,
            engine::Color color);

}  // namespace art
