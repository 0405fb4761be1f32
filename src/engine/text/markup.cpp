/*
 * Splits tagged text into runs of one style, and does the reverse for colours. `ParseMarkup` walks
 * the tags and lets `Style` keep track of what is switched on; `PlainText` builds on its runs. The
 * runs are views into the caller's text, which must outlive them.
 */
#include "engine/text/markup.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/base/strings.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Light enough to read on a dark panel.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"red", 0xFF5A5F},  {"orange", 0xFFA033}, {"yellow", 0xFFE14D}, {"green", 0x4ADE80},
    {"blue", 0x5AA9FF}, {"white", 0xFFFFFF},  {"grey", 0xA0A8B8},   {"black", 0x000000},
};

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() > 2 && (value.front() == '\'' || value.front() == '"'))
        value = value.substr(1, value.size() - 2);
    for (const auto& [name, rgb] : kNamedColors) {
        if (value == name) return Color::Hex(rgb);
    }
    uint32_t rgb = 0;
    if (value.size() != 7 || value.front() != '#') return std::nullopt;
    // Parsing must reach the end of the value, so "#12345g" is refused.
    if (std::from_chars(value.begin() + 1, value.end(), rgb, 16).ptr != value.end()) return std::nullopt;
    return Color::Hex(rgb);
}

// Colours nest, so closing one brings back the one around it. Bold and big are mere switches: a
// single closing tag ends them however often they were opened.
struct Style {
    std::vector<Color> colors;
    bool bold = false;
    bool big = false;

    /// False for something that only looks like a tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColorTag = "color=";
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "big" || tag == "/big") {
            big = tag == "big";
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else {
            // A closing colour tag with no colour open ends up here too, and so stays visible as
            // text.
            const auto color =
                tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt;
            if (!color) return false;
            colors.push_back(*color);
        }
        return true;
    }

    TextRun Run(std::string_view text) const {
        return {text, colors.empty() ? std::nullopt : std::optional(colors.back()), bold, big};
    }
};

}  // namespace

// Returns at least one run, and runs may be empty: "<b>x" gives "" and a bold "x".
std::vector<TextRun> ParseMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    Style style;
    size_t start = 0;
    for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const size_t close = text.find('>', open);
        if (close == text.npos) break;
        // Taken before `Apply`, which changes the style for what follows the tag.
        const TextRun before = style.Run(text.substr(start, open - start));
        // `start` stays put, so the would-be tag joins the next run. The search resumes right
        // after its "<", which finds the real tag in "a < b <big>c".
        if (!style.Apply(text.substr(open + 1, close - open - 1))) continue;
        runs.push_back(before);
        start = close + 1;
    }
    runs.push_back(style.Run(text.substr(start)));
    return runs;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (TextRun run : ParseMarkup(text)) {
        while (!run.text.empty()) {
            const char* start = run.text.data();
            // Copies the original bytes between the two positions, so nothing is encoded again.
            if (!IsIcon(TakeCharacter(run.text))) plain.append(start, run.text.data());
        }
    }
    return std::string(Trim(plain));
}

std::string Colored(std::string_view text, Color color) {
    // Clamping keeps each channel to two digits, as `ParseColor` needs: 0.5 becomes 128, written
    // "80".
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02x}{:02x}{:02x}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       text);
}

}  // namespace engine
