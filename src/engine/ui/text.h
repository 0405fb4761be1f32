#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

/// Words inside the widget's padding. They shrink rather than spill over.
class Text : public WidgetPart {
public:
    Text() : WidgetPart(Role::Text) {}

    /// UTF-8, with colour tags and icons (see markup.h).
    std::string text;
    Color color = kWhite;
    /// Drawn in place of `color`, by a widget that shows that colour some other way.
    std::optional<Color> shownIn;
    TextFormat format;
    Align verticalAlign = Align::Center;
    /// Keeps it legible over the field.
    Color shadow = kClear;

    /// The width it would like, and the height it needs when given `width`. An empty line keeps its height;
    /// an empty paragraph has none.
    float NaturalWidth() const;
    float HeightAt(float width) const;
    const TextLayout& FittedTo(Vec2 room) const;

private:
    void DropStaleMeasures() const;

    struct Measures {
        std::string text;
        TextFormat format{.size = 0};
        Vec2 natural{0};
        Vec2 wrapped{-1};
        Vec2 room{-1};
        TextLayout fitted;
    };
    mutable Measures measures_;
};

}  // namespace engine
