#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// A stretch of text in one style.
struct TextRun {
    std::string_view text;
    std::optional<Color> color;
    bool bold = false;
    bool big = false;
};

/// Reads the tags <b>, <big>, <color='red'> and <color=#rrggbb> with their closing forms. Anything else is
/// text.
std::vector<TextRun> ParseMarkup(std::string_view text);
/// The words alone: no tags and no icons.
std::string PlainText(std::string_view text);
/// `text` inside a colour tag.
std::string Colored(std::string_view text, Color color);

}  // namespace engine
