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

Bitmap Premultiplied(Bitmap bitmap) {
    uint8_t* pixel = bitmap.Bytes();
    for (int left = bitmap.Size().x * bitmap.Size().y; left > 0; --left, pixel += 4) {
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return bitmap;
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
    TexturePtr& texture = cache[fmt::format("{} {}x{}", name, svgSize.x, svgSize.y)];
    if (texture) return texture;
    if (!AssetExists(name)) throw std::runtime_error(fmt::format("Asset {} is missing", name));
    texture = Painted([name = std::string(name), svgSize] { return Bitmap::FromAsset(name, svgSize); });
    return texture;
}

TexturePtr Texture::FromSvg(std::string svg, PixelSize size) {
    return Painted([svg = std::move(svg), size] { return Bitmap::FromSvg(svg, size); });
}

const Bitmap& Texture::Pixels() const {
    if (const auto paint = std::exchange(paint_, nullptr)) {
        bitmap_ = Bitmap({1, 1});
        Shielded([&] { bitmap_ = paint(); });
    }
    return bitmap_;
}

Bitmap& Texture::Edit() {
    Pixels();
    edited_ = true;
    return bitmap_;
}

void Texture::Bind() const {
    const bool stale = edited_ || !handle_.IsLive();
    glBindTexture(GL_TEXTURE_2D, handle_.Id());
    if (stale) Upload();
}

void Texture::Upload() const {
    const Bitmap bitmap = Premultiplied(Pixels());
    edited_ = false;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Size().x, bitmap.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Bytes());
    if (sampling_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint wrap = sampling_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Blending two mip levels would double the cost of every pixel on a software renderer.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace engine
