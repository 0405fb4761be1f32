#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/text/font.h"

namespace engine {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

enum class Align { Start, Center, End };

/// 0 for the start, 1 for the end.
constexpr float Fraction(Align align) {
    return static_cast<float>(align) / 2;
}

struct TextFormat {
    Font font = Font::Text;
    float size = 24;  ///< the em, in the units of the result
    Align align = Align::Start;
    float lineSpacing = 1.25f;  ///< ems
    float letterSpacing = 0;    ///< ems
    bool wrap = false;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t character;
    Font font;
    float size;
    Vec2 pen;                    ///< on the baseline, from the block's top left corner, y down
    std::optional<Color> color;  ///< from a tag
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vec2 extent{0};  ///< the widest line by the height of all lines; capitals are centred in their line
    float size = 0;  ///< the em it was set in
    int lines = 0;
};

/// Sets UTF-8 text with markup (see markup.h). Lines break at "\n" and, with `format.wrap`, at `width`.
TextLayout LayOutText(std::string_view text, const TextFormat& format, float width = kUnbounded);

/// Shrinks the text until it fits `room`. What still does not at about half the size is cut short with an
/// ellipsis.
TextLayout FitText(std::string_view text, TextFormat format, Vec2 room);

}  // namespace engine
