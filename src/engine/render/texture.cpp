/*
 * Keeps a picture as a bitmap with straight alpha and passes it to OpenGL when it is bound. A
 * painted texture holds just its painter until Pixels is first called, which runs the painter and
 * drops it. Bind uploads a premultiplied copy, with mip levels if wanted, when the texture was
 * edited or its handle is not live. These steps happen in const methods on mutable members,
 * because textures are shared as pointers to const.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Works on its own copy, so the texture's bitmap keeps straight alpha for later edits. Adding 127
// rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
Bitmap Premultiplied(Bitmap bitmap) {
    uint8_t* pixel = bitmap.Bytes();
    for (int left = bitmap.Size().x * bitmap.Size().y; left > 0; --left, pixel += 4) {
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return bitmap;
}

/// The next smaller mip level: half as large, rounded down, each pixel the mean of the two by two it covers.
Bitmap Halved(const Bitmap& bitmap) {
    const PixelSize from = bitmap.Size(), to = glm::max(from / 2, 1);
    Bitmap half(to);
    const uint8_t* source = bitmap.Bytes();
    uint8_t* pixel = half.Bytes();
    for (int y = 0; y < to.y; ++y) {
        // The clamp matters for a side of one pixel, which has no second row or column: the first
        // then counts twice. A last odd row or column is left out, so a width of 5 becomes 2 from
        // the first four.
        const size_t top = static_cast<size_t>(2 * y) * from.x,
                     bottom = static_cast<size_t>(std::min(2 * y + 1, from.y - 1)) * from.x;
        for (int x = 0; x < to.x; ++x, pixel += 4) {
            const size_t left = 2 * x, right = std::min(2 * x + 1, from.x - 1);
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = source[(top + left) * 4 + channel] + source[(top + right) * 4 + channel] +
                                source[(bottom + left) * 4 + channel] +
                                source[(bottom + right) * 4 + channel];
                // Adding 2 rounds to nearest. A plain mean is right for colour too, since the
                // input is premultiplied and clear pixels add no colour.
                pixel[channel] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Texture::Texture(std::function<Bitmap()> paint, Sampling sampling)
    : sampling_(sampling), paint_(std::move(paint)) {}

Texture::Texture(Bitmap bitmap, Sampling sampling) : sampling_(sampling), bitmap_(std::move(bitmap)) {}

TexturePtr Texture::Painted(std::function<Bitmap()> paint, Sampling sampling) {
    return std::make_shared<Texture>(std::move(paint), sampling);
}

TexturePtr Texture::FromBitmap(Bitmap bitmap, Sampling sampling) {
    return std::make_shared<Texture>(std::move(bitmap), sampling);
}

TexturePtr Texture::FromAsset(std::string_view name, PixelSize svgSize) {
    static std::map<std::string, TexturePtr> cache;
    // The size is part of the key, so one asset at two sizes makes two textures. The reference is
    // to the map's own slot, which stays empty if the asset is missing, so the next call checks
    // again.
    TexturePtr& texture = cache[fmt::format("{} {}x{}", name, svgSize.x, svgSize.y)];
    if (texture) return texture;
    if (!AssetExists(name)) throw std::runtime_error(fmt::format("Asset {} is missing", name));
    // The name is copied because the painter runs later, when the characters behind the view may
    // be gone.
    texture = Painted([name = std::string(name), svgSize] { return Bitmap::FromAsset(name, svgSize); });
    return texture;
}

TexturePtr Texture::FromSvg(std::string svg, PixelSize size) {
    return Painted([svg = std::move(svg), size] { return Bitmap::FromSvg(svg, size); });
}

const Bitmap& Texture::Pixels() const {
    // The painter is taken out before it runs, so one that throws is not tried again; the single
    // pixel set beforehand then remains as the picture.
    if (const auto paint = std::exchange(paint_, nullptr)) {
        bitmap_ = Bitmap({1, 1});
        Shielded([&] { bitmap_ = paint(); });
    }
    return bitmap_;
}

Bitmap& Texture::Edit() {
    // A painter still waiting must run now, or it would later paint over the edits.
    Pixels();
    edited_ = true;
    return bitmap_;
}

void Texture::Bind() const {
    // Asked before Id is called, since that may bring the handle to life and hide the need for an
    // upload.
    const bool stale = edited_ || !handle_.IsLive();
    glBindTexture(GL_TEXTURE_2D, handle_.Id());
    if (stale) Upload();
}

void Texture::Upload() const {
    const Bitmap bitmap = Premultiplied(Pixels());
    edited_ = false;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Size().x, bitmap.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Bytes());
    // Made here rather than by glGenerateMipmap, which takes a software renderer over 100 ms a texture.
    if (sampling_.mipmaps) {
        Bitmap level = bitmap;
        // The chain has to reach 1 by 1, or OpenGL treats the texture as incomplete under a mipmap
        // filter. From 8 by 2 it goes 4 by 1, 2 by 1, 1 by 1.
        for (int index = 1; level.Size() != PixelSize(1); ++index) {
            level = Halved(level);
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Size().x, level.Size().y, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, level.Bytes());
        }
    }
    // The texture object remembers these settings, so they are made only with an upload.
    const GLint wrap = sampling_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Blending two mip levels would double the cost of every pixel on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace engine
