#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class Font {
    Text,
    Bold,
    Heading,  ///< condensed; its small letters are capitals too
    Icons,
};

/// The middle of a capital letter or an icon lies this many ems above the baseline, in every font.
inline constexpr float kCapitalMiddleEms = 0.355f;

/// How much of each pixel is inked, from 0 to 255, row by row from the top.
struct Coverage {
    PixelSize size{0};
    std::vector<uint8_t> alpha;
};

struct GlyphPicture {
    Coverage coverage;
    glm::ivec2 offset{0};  ///< from the pen on the baseline to the top left corner, y down
};

/// Icons lie among the private-use characters, so they can stand inside any text.
constexpr bool IsIcon(char32_t character) {
    return character >= 0xF000 && character <= 0xF2FF;
}

/// `wanted`, or the font that stands in for it when it lacks the character.
Font FontFor(char32_t character, Font wanted);
/// How far the character moves the pen, in ems.
float Advance(char32_t character, Font font);
/// `shift` moves the outline right by a fraction of a pixel, which keeps small text evenly spaced.
GlyphPicture RenderGlyph(char32_t character, Font font, float emPixels, float shift = 0);

}  // namespace engine
