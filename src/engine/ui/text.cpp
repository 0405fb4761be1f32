/*
 * Measures a text for layout and painting and keeps the results. The fields are public and can
 * change at any time, so DropStaleMeasures compares them with its copies before a kept measure is
 * used.
 */
#include "engine/ui/text.h"

namespace engine {

float Text::NaturalWidth() const {
    DropStaleMeasures();
    return measures_.natural.x;
}

float Text::HeightAt(float width) const {
    if (format.wrap && text.empty()) return 0;
    DropStaleMeasures();
    if (!format.wrap || width >= measures_.natural.x) return measures_.natural.y;
    // Only the latest width is kept, so alternating between two lays the text out every time.
    if (measures_.wrapped.x != width) measures_.wrapped = {width, LayOutText(text, format, width).extent.y};
    return measures_.wrapped.y;
}

const TextLayout& Text::FittedTo(Vec2 room) const {
    DropStaleMeasures();
    if (measures_.room != room) {
        measures_.room = room;
        measures_.fitted = FitText(text, format, room);
    }
    return measures_.fitted;
}

void Text::DropStaleMeasures() const {
    if (measures_.text == text && measures_.format == format) return;
    measures_ = {.text = text, .format = format, .natural = LayOutText(text, format).extent};
}

}  // namespace engine
