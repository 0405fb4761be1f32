/*
 * Loads the engine's four fonts and uses FreeType to measure and rasterise single characters.
 * `Face` loads a `Typeface` on first use and keeps it, and the functions at the end go through it.
 * Measurements are in ems and cached, whereas a picture is rendered afresh on each call. Rendering
 * changes the face's current size and its one glyph slot, so the pixels are copied out before
 * returning.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/assets.h"

namespace engine {
namespace {

// Indexed by the value of `Font`, so the order must match the enum.
constexpr std::array kFontAssets{"fonts/text.otf", "fonts/text-bold.otf", "fonts/heading.otf",
                                 "fonts/icons.otf"};
constexpr float kUnitsPerPixel = 64;  // FreeType's fixed point

class Typeface {
public:
    struct Metrics {
        FT_UInt index = 0;  ///< 0 when the font lacks the character
        float advanceEms = 0;
    };

    explicit Typeface(const char* asset) : bytes_(ReadAsset(asset)) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        if (FT_Init_FreeType(&library) == 0) {
            library_.reset(library);
            FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                               static_cast<FT_Long>(bytes_.size()), 0, &face);
        }
        if (!face) throw std::runtime_error(std::string("Cannot read the font ") + asset);
        face_ = face;
    }

    // Characters the font lacks are cached too, with index 0. The unscaled advance is in font
    // units: 600 in a face of 1000 units per em gives 0.6.
    const Metrics& Measure(char32_t character) {
        auto [entry, isNew] = metrics_.try_emplace(character);
        if (isNew) {
            const FT_UInt index = FT_Get_Char_Index(face_, character);
            FT_Fixed advance = 0;
            FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &advance);
            entry->second = {index, static_cast<float>(advance) / face_->units_per_EM};
        }
        return entry->second;
    }

    GlyphPicture Render(char32_t character, float emPixels, float shift, FT_Int32 hinting) {
        // At 72 dots per inch a point is a pixel, so an em of 24 pixels is passed as 24 * 64 =
        // 1536.
        constexpr FT_UInt kOnePixelPerPoint = 72;
        if (FT_Set_Char_Size(face_, 0, std::lround(emPixels * kUnitsPerPixel), kOnePixelPerPoint, 0) != 0 ||
            FT_Load_Glyph(face_, Measure(character).index, FT_LOAD_NO_BITMAP | hinting) != 0)
            return {};
        FT_GlyphSlot slot = face_->glyph;
        // Comes after loading, so that hinting cannot undo the shift. A quarter of a pixel is 16
        // units.
        FT_Outline_Translate(&slot->outline, std::lround(shift * kUnitsPerPixel), 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

        const FT_Bitmap& bitmap = slot->bitmap;
        GlyphPicture picture{{PixelSize(bitmap.width, bitmap.rows), {}},
                             {slot->bitmap_left, -slot->bitmap_top}};
        // `pitch` may exceed the width, so rows are copied one by one to leave out the padding.
        for (int row = 0; row < picture.coverage.size.y; ++row) {
            const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
            picture.coverage.alpha.insert(picture.coverage.alpha.end(), start, start + bitmap.width);
        }
        return picture;
    }

private:
    // FreeType reads these bytes for as long as the face lives. They are declared before
    // `library_` so that they are destroyed after it.
    std::string bytes_;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, &FT_Done_FreeType};
    FT_Face face_ = nullptr;  ///< owned by the library
    std::unordered_map<char32_t, Metrics> metrics_;
};

Typeface& Face(Font font) {
    static std::array<std::unique_ptr<Typeface>, kFontAssets.size()> faces;
    const auto index = static_cast<size_t>(font);
    if (!faces[index]) faces[index] = std::make_unique<Typeface>(kFontAssets[index]);
    return *faces[index];
}

}  // namespace

Font FontFor(char32_t character, Font wanted) {
    if (IsIcon(character)) return Font::Icons;
    if (wanted == Font::Icons) return Font::Bold;
    // Only headings are checked for a missing glyph.
    return wanted == Font::Heading && Face(wanted).Measure(character).index == 0 ? Font::Bold : wanted;
}

float Advance(char32_t character, Font font) {
    return Face(font).Measure(character).advanceEms;
}

GlyphPicture RenderGlyph(char32_t character, Font font, float emPixels, float shift) {
    // Light hinting sharpens the tops and bottoms of letters, but would squash round icons.
    return Face(font).Render(character, emPixels, shift,
                             font == Font::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT);
}

}  // namespace engine
