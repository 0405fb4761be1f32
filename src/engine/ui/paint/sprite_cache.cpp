/*
 * Rasterises glyphs, corner shapes and pictures when they are first asked for and keeps the
 * sprites by key. Pack lays small ones out in rows on a shared atlas and gives larger ones their
 * own texture. Space in the atlas is not given back piece by piece: once a piece finds no room,
 * full_ stays set and empty sprites stay cached until Clear. The sprites are handed out by
 * reference and hold until their entry is erased by Clear or EndFrame.
 */
#include "engine/ui/paint/sprite_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/ui/paint/picture_raster.h"

namespace engine {
namespace {

constexpr int kAtlasSide = 2048;
/// Anything larger gets a texture of its own.
constexpr int kLargestPacked = 256;
constexpr long kFramesKept = 600;

Bitmap Inked(const Coverage& coverage) {
    Bitmap bitmap(coverage.size, kWhite);
    for (size_t i = 0; i < coverage.alpha.size(); ++i) bitmap.Bytes()[i * 4 + 3] = coverage.alpha[i];
    return bitmap;
}

float CoverageAt(const CornerShape& shape, float distance) {
    const float inside = Clamp01(0.5f - distance);
    // The outline fades at both its edges: with a width of 2, a distance of -1 is fully covered
    // and -3 not at all.
    if (shape.outline > 0) return inside * Clamp01(0.5f + distance + shape.outline);
    if (shape.shadow == 0) return inside;
    // None of the shadow lies under the shape, where it would show through a translucent one.
    const float nearness = Clamp01(1 - distance / shape.shadow);
    return nearness * nearness * nearness * Clamp01(1 + distance);
}

bool IsOpaque(const Bitmap& bitmap) {
    const int pixels = bitmap.Size().x * bitmap.Size().y;
    for (int i = 0; i < pixels; ++i) {
        if (bitmap.Bytes()[i * 4 + 3] != 255) return false;
    }
    return true;
}

/// Premultiplied, inside a clear border that keeps its neighbours from bleeding in.
Bitmap Bordered(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.Size() + 2);
    const uint8_t* from = bitmap.Bytes();
    for (int y = 0; y < bitmap.Size().y; ++y) {
        // Skips the top border row and the left border pixel, and starts afresh for each row to
        // pass over the right one.
        uint8_t* to = bordered.Bytes() + ((y + 1) * bordered.Size().x + 1) * 4;
        for (int x = 0; x < bitmap.Size().x; ++x, from += 4, to += 4) {
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = static_cast<uint8_t>(from[channel] * from[3] / 255);
            to[3] = from[3];
        }
    }
    return bordered;
}

}  // namespace

const Sprite& SpriteCache::Glyph(char32_t character, Font font, int emPixels, int phase) {
    // The character takes the upper 32 bits, the size starts at bit 8, the font at bit 4 and the
    // phase at bit 0. Font and phase must stay below 16, or different glyphs would share a key.
    const uint64_t key = uint64_t{character} << 32 | emPixels << 8 | static_cast<int>(font) << 4 | phase;
    auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) {
        const GlyphPicture glyph =
            RenderGlyph(character, font, emPixels, static_cast<float>(phase) / kGlyphPhases);
        entry->second = Pack(Inked(glyph.coverage));
        // Set after packing, because Pack returns a sprite with no offset.
        entry->second.offset = glyph.offset;
    }
    return entry->second;
}

const Sprite& SpriteCache::Corners(CornerShape shape) {
    auto [entry, isNew] = corners_.try_emplace({shape.radius, shape.outline, shape.shadow});
    if (isNew) {
        // A radius of 8 with no outline or shadow reaches 9 in and 1 out, so the side is 20.
        const int side = 2 * (shape.Inside() + shape.Outside());
        Bitmap bitmap({side, side});
        bitmap.Paint([&](Vec2 uv) {
            const float distance =
                DistanceToRoundedBox((uv - 0.5f) * Vec2(side), Vec2(shape.Inside()), shape.radius);
            return kWhite.WithAlpha(CoverageAt(shape, distance));
        });
        entry->second = Pack(bitmap);
    }
    return entry->second;
}

const Sprite& SpriteCache::Picture(const Image& image, PixelSize size, int cornerRadius) {
    // The key holds the bitmap by shared pointer and compares its address. Keeping it alive stops
    // a later bitmap from turning up at the same address; changes to its pixels go unnoticed.
    auto [entry, isNew] =
        pictures_.try_emplace({image.picture, image.bitmap, size.x, size.y, image.scaling, cornerRadius});
    if (isNew)
        Shielded([&, &cached = entry->second] {
            cached.sprite = Pack(RasterizePicture(image, size, cornerRadius));
        });
    entry->second.lastFrame = frame_;
    return entry->second.sprite;
}

Vec2 SpriteCache::White() {
    // The default shape is a plain square, 6 pixels a side, whose middle is fully covered, as are
    // the pixels around it that filtering may mix in.
    return Corners({}).uv.Center();
}

Sprite SpriteCache::Pack(const Bitmap& bitmap) {
    const PixelSize size = bitmap.Size();
    if (size.x <= 0 || size.y <= 0) return {};
    if (std::max(size.x, size.y) > kLargestPacked)
        return {Texture::FromBitmap(bitmap, {.mipmaps = false}),
                {{0, 0}, {1, 1}},
                size,
                {0, 0},
                IsOpaque(bitmap)};

    const Bitmap bordered = Bordered(bitmap);
    const PixelSize room = bordered.Size();
    // Starts a new row below the tallest piece of the current one: after pieces 20 and 30 high it
    // lies 30 further down.
    if (cursor_.x + room.x > kAtlasSide) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + room.y > kAtlasSide) {
        full_ = true;
        return {};
    }
    // The upload goes to the bound texture, and the first bind also allocates its storage.
    BindAtlas();
    glTexSubImage2D(GL_TEXTURE_2D, 0, cursor_.x, cursor_.y, room.x, room.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bordered.Bytes());
    // Leaves out the border, which begins one pixel before the sprite.
    const Area uv{Vec2(cursor_ + 1) / Vec2(kAtlasSide), Vec2(cursor_ + 1 + size) / Vec2(kAtlasSide)};
    cursor_.x += room.x;
    shelfHeight_ = std::max(shelfHeight_, room.y);
    return {nullptr, uv, size};
}

void SpriteCache::Clear() {
    glyphs_.clear();
    corners_.clear();
    // Pictures with their own texture take no room in the atlas and survive. Atlas sprites must
    // go, since their places are about to be overwritten.
    std::erase_if(pictures_, [](const auto& entry) { return !entry.second.sprite.texture; });
    cursor_ = {0, 0};
    shelfHeight_ = 0;
    full_ = false;
}

void SpriteCache::EndFrame() {
    ++frame_;
    std::erase_if(pictures_, [this](const auto& entry) {
        // A picture last drawn in frame 100 goes when the count reaches 701. Atlas pictures stay,
        // as their space could not be reused singly.
        return entry.second.sprite.texture && frame_ - entry.second.lastFrame > kFramesKept;
    });
}

void SpriteCache::BindAtlas() {
    const bool isNew = !atlas_.IsLive();
    glBindTexture(GL_TEXTURE_2D, atlas_.Id());
    if (!isNew) return;
    // Storage made by glTexStorage2D cannot be allocated again, so this part runs once for a
    // texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kAtlasSide, kAtlasSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine
