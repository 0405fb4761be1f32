/*
 * Paints laid-out text into one coverage picture, rendering each glyph by itself and stamping it
 * onto a page as large as the layout.
 */
#include "engine/text/lettering.h"

#include <algorithm>

namespace engine {
namespace {

void Stamp(const Coverage& glyph, glm::ivec2 corner, Coverage& page) {
    const glm::ivec2 from = glm::max(corner, 0);
    const glm::ivec2 to = glm::min(corner + glyph.size, page.size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            uint8_t& ink = page.alpha[y * page.size.x + x];
            // Glyph boxes may overlap; keeping the stronger ink stops one's empty margin from
            // erasing its neighbour.
            ink = std::max(ink, glyph.alpha[(y - corner.y) * glyph.size.x + x - corner.x]);
        }
    }
}

}  // namespace

Coverage RenderLettering(std::string_view text, const TextFormat& format) {
    const TextLayout layout = LayOutText(text, format);
    // Empty text still gives a page of one pixel.
    Coverage page{glm::max(PixelSize(glm::ceil(layout.extent)), 1), {}};
    page.alpha.resize(static_cast<size_t>(page.size.x) * page.size.y);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // A pen at x = 10.25 gives a shift of 0.25 and whole pixel 10; y is rounded to a row.
        const GlyphPicture picture =
            RenderGlyph(glyph.character, glyph.font, glyph.size, glm::fract(glyph.pen.x));
        Stamp(picture.coverage, glm::ivec2(glyph.pen.x, glm::round(glyph.pen.y)) + picture.offset, page);
    }
    return page;
}

}  // namespace engine
