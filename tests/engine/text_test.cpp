/*
 * Feeds short strings through PlainText, LayOutText and FitText and checks which letters survive,
 * what colour they get and where lines break. For wrapping, WidthOf measures a sample text in the
 * default style and passes that width on as the room, so the cases hold whatever the font's
 * metrics are. Lines then turns the placed glyphs back into rows that can be compared.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/text/markup.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

/// The letters of each line, without spaces.
std::vector<std::u32string> Lines(const TextLayout& layout) {
    // The map sorts by baseline, so lines come out in order of rising y. Glyphs share a line when
    // their y is exactly equal.
    std::map<float, std::u32string> byBaseline;
    for (const PlacedGlyph& glyph : layout.glyphs) byBaseline[glyph.pen.y] += glyph.character;
    std::vector<std::u32string> lines;
    for (const auto& [baseline, letters] : byBaseline) lines.push_back(letters);
    return lines;
}

float WidthOf(std::string_view text) {
    return LayOutText(text, {}).extent.x;
}

TEST(Markup, DropsTagsAndIconsButKeepsWhatOnlyLooksLikeThem) {
    // A tag with an unknown colour stays as text together with its closing tag, and an icon takes
    // the space after it along.
    const std::pair<const char*, const char*> cases[] = {
        {"V 1\n<color='red'>FAILED</color>", "V 1\nFAILED"},
        {"<b>a</b> <color=#00ff00>b</color>", "a b"},
        {"\uf005 3 stars", "3 stars"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=puce>x</color> <", "<color=puce>x</color> <"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(PlainText(text), plain);
}

// A closing tag returns to the colour around it: d is red again after the blue c, and e has none.
TEST(Markup, NestedColoursUnwind) {
    const auto glyphs = LayOutText("a<color=#ff0000>b<color=#0000ff>c</color>d</color>e", {}).glyphs;
    std::vector<std::optional<Color>> colors;
    for (const PlacedGlyph& glyph : glyphs) colors.push_back(glyph.color);
    const Color red{1, 0, 0}, blue{0, 0, 1};
    EXPECT_EQ(colors, (decltype(colors){std::nullopt, red, blue, red, std::nullopt}));
}

// "three" moves down whole even where "thr" would fit, while five m's in room for two split into
// 2, 2 and 1. A malformed byte becomes one question mark and the x after it survives.
TEST(TextLayout, BreaksAtSpacesAndOnlyThenInsideWords) {
    const struct {
        const char* text;
        const char* room;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"one two three", "one two", {U"onetwo", U"three"}},
        {"one two three", "one two thr", {U"onetwo", U"three"}},
        {"mmmmm", "mm", {U"mm", U"mm", U"m"}},
        {"a\r\nb", "mmmm", {U"a", U"b"}},
        {"Zo\xC3\xAB \xC3x\xFF", "mmmmmmmm", {U"Zo\u00EB?x?"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(LayOutText(c.text, {.wrap = true}, WidthOf(c.room))), c.lines) << c.text;
}

TEST(TextLayout, ShrinksToFitAndThenCutsShort) {
    const std::string name = "Wolverhampton Wanderers";
    EXPECT_EQ(FitText(name, {}, {WidthOf(name), 30}).size, 24);

    // Seven tenths of 24 is 16.8, still above the 12 that the last case allows, so shrinking is
    // enough and no letter is lost.
    const TextLayout shrunk = FitText(name, {}, {WidthOf(name) * 0.7f, 30});
    EXPECT_LE(shrunk.extent.x, WidthOf(name) * 0.7f);
    EXPECT_EQ(shrunk.glyphs.back().character, U's');

    const TextLayout cut = FitText(name, {}, {80, 30});
    EXPECT_LE(cut.extent.x, 80);
    EXPECT_GE(cut.size, 12);
    EXPECT_EQ(cut.glyphs.back().character, U'\u2026');
}

}  // namespace
}  // namespace engine
