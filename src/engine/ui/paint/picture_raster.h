#pragma once

#include "engine/render/bitmap.h"
#include "engine/ui/image.h"

namespace engine {

/// The image's picture for a box of `size` pixels, cropped if it covers and with its corners rounded. A
/// vector picture comes at exactly the size it is shown; pixels are reduced but never enlarged. Throws when
/// the asset cannot be read.
Bitmap RasterizePicture(const Image& image, PixelSize size, float cornerRadius);

/// From a point to the edge of a rounded rectangle about the origin; negative inside.
float DistanceToRoundedBox(Vec2 point, Vec2 halfSize, float radius);

}  // namespace engine
