/*
 * Makes the pixels for an image shown in a box. A bitmap or pixel file is averaged down, while a
 * vector file is rasterised for the box. A covering picture is then cropped to the box's shape,
 * and corners are cut into the alpha last, because cropping afterwards would remove them. The
 * result can be smaller than the box, so the corner radius is converted to the bitmap's own
 * pixels.
 */
#include "engine/ui/paint/picture_raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr int kProbePixels = 256;

// A 200 by 100 picture in a 100 by 100 box gives ratios of 0.5 and 1: Contain takes 0.5, the other
// scaling 1.
float ScaleFor(Vec2 picture, Vec2 box, Image::Scaling scaling) {
    const Vec2 scales = box / picture;
    return scaling == Image::Scaling::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
}

Color Average(const Bitmap& source, PixelSize from, PixelSize to) {
    Vec4 sum{0};
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Color pixel = source.At(x, y);
            // Colors are weighted by alpha so that clear pixels do not tint the result: an opaque
            // red and a clear black pixel average to red at half alpha.
            sum += Vec4(pixel.r, pixel.g, pixel.b, 1) * pixel.a;
        }
    }
    if (sum.a <= 0) return kClear;
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a,
            sum.a / static_cast<float>((to.x - from.x) * (to.y - from.y))};
}

Bitmap Reduced(const Bitmap& source, PixelSize box, Image::Scaling scaling) {
    const float scale = ScaleFor(source.Size(), box, scaling);
    if (scale >= 1) return source;
    const PixelSize size = glm::max(PixelSize(glm::round(Vec2(source.Size()) * scale)), 1);
    Bitmap reduced(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const PixelSize pixel(x, y);
            reduced.Set(x, y,
                        Average(source, pixel * source.Size() / size, (pixel + 1) * source.Size() / size));
        }
    }
    return reduced;
}

Bitmap Vector(const std::string& asset, PixelSize box, Image::Scaling scaling) {
    if (scaling == Image::Scaling::Contain) return Bitmap::FromAsset(asset, box);
    // Only one side is given, so that it comes out exact and the other at least as long as needed.
    const Vec2 shape = Bitmap::FromAsset(asset, PixelSize(kProbePixels)).Size();
    // Compares the two shapes without dividing. A 256 by 128 picture for a 100 by 100 box is
    // wider, so the height is fixed at 100 and the width comes to about 200.
    const bool isWider = shape.x * box.y > shape.y * box.x;
    return Bitmap::FromAsset(asset, isWider ? PixelSize(0, box.y) : PixelSize(box.x, 0));
}

Bitmap CroppedToShapeOf(const Bitmap& source, PixelSize box) {
    const float scale = ScaleFor(box, source.Size(), Image::Scaling::Contain);
    // The largest piece with the box's shape: from 400 by 100 for a square box, 100 by 100
    // starting at x 150. The clamp keeps rounding from making it larger than the source, which the
    // copy below would overrun.
    const PixelSize size = glm::clamp(PixelSize(glm::round(Vec2(box) * scale)), PixelSize(1), source.Size());
    const PixelSize corner = (source.Size() - size) / 2;
    Bitmap cropped(size);
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(cropped.Bytes() + y * size.x * 4,
                    source.Bytes() + ((corner.y + y) * source.Size().x + corner.x) * 4, size.x * 4);
    }
    return cropped;
}

void RoundCorners(Bitmap& bitmap, float radius) {
    const Vec2 half = Vec2(bitmap.Size()) / 2.f;
    radius = std::min({radius, half.x, half.y});
    uint8_t* alpha = bitmap.Bytes() + 3;
    for (int y = 0; y < bitmap.Size().y; ++y) {
        for (int x = 0; x < bitmap.Size().x; ++x, alpha += 4)
            *alpha = static_cast<uint8_t>(
                *alpha * Clamp01(0.5f - DistanceToRoundedBox(Vec2(x, y) + 0.5f - half, half, radius)));
    }
}

}  // namespace

Bitmap RasterizePicture(const Image& image, PixelSize size, float cornerRadius) {
    Bitmap bitmap = image.bitmap ? Reduced(*image.bitmap, size, image.scaling)
                    : image.picture.ends_with(".svg")
                        ? Vector(image.picture, size, image.scaling)
                        : Reduced(Bitmap::FromAsset(image.picture), size, image.scaling);
    // An empty bitmap has to leave here, as the crop would make it at least one pixel and copy
    // from nothing.
    if (bitmap.Size().x <= 0 || bitmap.Size().y <= 0) return bitmap;
    if (image.scaling == Image::Scaling::Cover) bitmap = CroppedToShapeOf(bitmap, size);
    // A bitmap of 50 shown at 100 is stretched by 2, so a radius of 12 is drawn as 6.
    if (cornerRadius > 0) RoundCorners(bitmap, cornerRadius / ScaleFor(bitmap.Size(), size, image.scaling));
    return bitmap;
}

float DistanceToRoundedBox(Vec2 point, Vec2 halfSize, float radius) {
    // For a half size of 10 and a radius of 4, the point (10, 0) gives (4, -6) and so 4 - 4 = 0,
    // on the edge; the middle gives -6 - 4 = -10.
    const Vec2 beyond = glm::abs(point) - halfSize + radius;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

}  // namespace engine
