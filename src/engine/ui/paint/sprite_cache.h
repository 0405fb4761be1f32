#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/area.h"
#include "engine/ui/image.h"

namespace engine {

/// Something rasterised and ready to draw.
struct Sprite {
    /// Null for the atlas.
    TexturePtr texture;
    Area uv;
    Vec2 size{0};
    Vec2 offset{0};  ///< of a glyph, from its pen
    bool isOpaque = false;
};

/// The four corners of a rounded rectangle, its outline or its shadow, to be stretched from the middle.
struct CornerShape {
    int radius = 0;
    int outline = 0;
    int shadow = 0;

    /// How far a corner piece reaches beyond the rectangle's edge, and into it.
    int Outside() const { return shadow + 1; }
    int Inside() const { return std::max({radius, outline, 1}) + 1; }
};

/// Glyphs, corners and small pictures, packed into one texture so that most of a screen is one draw call.
class SpriteCache {
public:
    /// Glyphs come in this many steps of a pixel sideways.
    static constexpr int kGlyphPhases = 4;

    const Sprite& Glyph(char32_t character, Font font, int emPixels, int phase = 0);
    const Sprite& Corners(CornerShape shape);
    /// Empty, with an error logged, for a picture that cannot be read.
    const Sprite& Picture(const Image& image, PixelSize size, int cornerRadius);
    /// A spot of the atlas that is plain white.
    Vec2 White();

    /// Something did not fit: `Clear`, then paint the frame again.
    bool IsFull() const { return full_; }
    void Clear();
    /// Lets go of large pictures that have not been drawn for a while.
    void EndFrame();
    void BindAtlas();

private:
    using PictureKey = std::tuple<std::string, std::shared_ptr<const Bitmap>, int, int, Image::Scaling, int>;

    struct CachedPicture {
        Sprite sprite;
        long lastFrame = 0;
    };

    Sprite Pack(const Bitmap& bitmap);

    gpu::Handle atlas_{gpu::Handle::Kind::Texture};
    PixelSize cursor_{0};
    int shelfHeight_ = 0;
    bool full_ = false;
    long frame_ = 0;
    std::unordered_map<uint64_t, Sprite> glyphs_;
    std::map<std::tuple<int, int, int>, Sprite> corners_;
    std::map<PictureKey, CachedPicture> pictures_;
};

}  // namespace engine
