/*
 * Turns marked-up text into positioned glyphs. `ReadLetters` resolves fonts and advances in ems,
 * `BreakLines` cuts the letters into lines, and `Place` aligns these and sets the pens. Since
 * letters do not depend on the text size, `FitText` reads them once and places them again at each
 * smaller size, leaving `CutShort` to shorten what is still too large.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kSlack = 0.05f;  // a text must fit the very width it asked for, whatever the rounding
constexpr float kSmallestShare = 0.55f;
constexpr float kShrinkStep = 0.94f;
constexpr float kInlineIconScale = 0.86f;
constexpr float kBigScale = 2.6f;
constexpr char32_t kEllipsis = 0x2026;

// `scale` is relative to the format's size. `advanceEms` already includes it, along with the
// letter spacing.
struct Letter {
    char32_t character;
    Font font;
    float scale;
    float advanceEms;
    std::optional<Color> color;
};

using Letters = std::vector<Letter>;

Letter MakeLetter(char32_t character, const TextFormat& format, const TextRun& style) {
    // Bold replaces only the text font; headings keep theirs.
    const Font font = FontFor(character, style.bold && format.font == Font::Text ? Font::Bold : format.font);
    const float scale = (font == Font::Icons ? kInlineIconScale : 1) * (style.big ? kBigScale : 1);
    return {character, font, scale, Advance(character, font) * scale + format.letterSpacing, style.color};
}

Letters ReadLetters(std::string_view text, const TextFormat& format) {
    Letters letters;
    for (TextRun run : ParseMarkup(text)) {
        while (!run.text.empty()) {
            const char32_t character = TakeCharacter(run.text);
            // Dropping these makes "\r\n" a single line break.
            if (character != '\r')
                letters.push_back(MakeLetter(character == '\t' ? ' ' : character, format, run));
        }
    }
    return letters;
}

// The letters are those from `begin` up to but not including `end`. A space or newline that ends
// the line lies between `end` and `next`, and is neither drawn nor measured.
struct Line {
    size_t begin, end;
    size_t next;  ///< where the following line begins
    float width;
};

/// Breaks at the last space that fits, or inside a word that is wider than a line.
Line TakeLine(const Letters& letters, size_t begin, float size, float limit) {
    std::optional<Line> atSpace;
    float width = 0;
    for (size_t i = begin; i < letters.size(); ++i) {
        if (letters[i].character == '\n') return {begin, i, i + 1, width};
        const float advance = letters[i].advanceEms * size;
        // A space never overflows a line itself; it only marks a place to break, with the width
        // before it. With a limit of 50 and letters and spaces 15 wide, "aa bb" overflows at the
        // first "b" and breaks at the space, with width 30. Requiring `i > begin` puts at least
        // one letter on a line without spaces, so breaking always moves on.
        if (letters[i].character == ' ')
            atSpace = {begin, i, i + 1, width};
        else if (width + advance > limit + kSlack && i > begin)
            return atSpace.value_or(Line{begin, i, i, width});
        width += advance;
    }
    return {begin, letters.size(), letters.size(), width};
}

std::vector<Line> BreakLines(const Letters& letters, const TextFormat& format, float width) {
    std::vector<Line> lines;
    // Runs once even for empty text, because `Place` needs a line to take the maximum of. A final
    // newline adds no empty line.
    do {
        lines.push_back(TakeLine(letters, lines.empty() ? 0 : lines.back().next, format.size,
                                 format.wrap ? width : kUnbounded));
    } while (lines.back().next < letters.size());
    return lines;
}

TextLayout Place(const Letters& letters, const TextFormat& format, float width) {
    const std::vector<Line> lines = BreakLines(letters, format, width);
    TextLayout layout{.size = format.size, .lines = static_cast<int>(lines.size())};
    layout.extent.x = std::ranges::max(lines, {}, &Line::width).width;
    for (const Line& line : lines) {
        const auto onLine = std::span(letters).subspan(line.begin, line.end - line.begin);
        // Larger letters raise the line, but small inline icons do not lower it.
        float height = format.size * format.lineSpacing;
        for (const Letter& letter : onLine)
            height = std::max(height, format.size * format.lineSpacing * letter.scale);

        // Lines are aligned within the widest one, not within `width`: centred, a line of 60 in a
        // block of 100 starts at 20.
        Vec2 middle((layout.extent.x - line.width) * Fraction(format.align), layout.extent.y + height / 2);
        for (const Letter& letter : onLine) {
            const float em = format.size * letter.scale;
            // The pen drops from the line's middle to a baseline that suits the letter's own size,
            // so capitals of different sizes share one middle.
            if (letter.character != ' ')
                layout.glyphs.push_back({letter.character, letter.font, em,
                                         middle + Vec2(0, em * kCapitalMiddleEms), letter.color});
            middle.x += letter.advanceEms * format.size;
        }
        layout.extent.y += height;
    }
    return layout;
}

bool Fits(const TextLayout& layout, Vec2 room) {
    // A single line may stand in a box lower than its spacing: the letters themselves are lower too.
    return layout.extent.x <= room.x + kSlack && (layout.lines == 1 || layout.extent.y <= room.y + kSlack);
}

TextLayout CutShort(const Letters& letters, const TextFormat& format, Vec2 room) {
    const auto keeping = [&](size_t count) {
        Letters kept(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(count));
        kept.push_back(MakeLetter(kEllipsis, format, {}));
        return Place(kept, format, room.x);
    };
    size_t fitting = 0, tooMany = letters.size();
    // Halves the range between a count taken to fit and one taken to be too many. If 6 of 10
    // letters fit, it tries 5, 7 and 6. At 0 the ellipsis stands alone, whether it fits or not.
    while (fitting + 1 < tooMany) {
        const size_t count = (fitting + tooMany) / 2;
        (Fits(keeping(count), room) ? fitting : tooMany) = count;
    }
    return keeping(fitting);
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, float width) {
    return Place(ReadLetters(text, format), format, width);
}

TextLayout FitText(std::string_view text, TextFormat format, Vec2 room) {
    const Letters letters = ReadLetters(text, format);
    const float smallest = format.size * kSmallestShare;
    for (; format.size > smallest; format.size *= kShrinkStep) {
        TextLayout layout = Place(letters, format, room.x);
        if (Fits(layout, room)) return layout;
    }
    // Undoes the last step, which was never tried. From 24 the limit is 13.2, so the last size
    // tried, about 13.75, is used.
    format.size /= kShrinkStep;
    return CutShort(letters, format, room);
}

}  // namespace engine
