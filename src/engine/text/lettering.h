#pragma once

#include <string_view>

#include "engine/text/text_layout.h"

namespace engine {

/// Text as ink, for painting into pictures. `format.size` is in pixels. The result is as large as the
/// layout's extent, with the capitals centred in each line.
Coverage RenderLettering(std::string_view text, const TextFormat& format);

inline Coverage RenderLettering(std::string_view text, Font font, float emPixels) {
    return RenderLettering(text, {.font = font, .size = emPixels, .align = Align::Center});
}

}  // namespace engine
