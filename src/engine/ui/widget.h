#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/text/text_layout.h"

namespace engine {

/// A width or a height. A plain number is that many canvas units.
struct Length {
    enum class Kind { Auto, Units, Fit, Flex, Share };

    constexpr Length(float units) : kind(Kind::Units), value(units) {}
    constexpr Length(Kind ofKind = Kind::Auto, float amount = 0) : kind(ofKind), value(amount) {}

    Kind kind;
    float value;
};

/// Fits its content along a row or column, and when anchored; otherwise fills the parent.
inline constexpr Length kAuto{};
inline constexpr Length kFit{Length::Kind::Fit};
inline constexpr Length kFill{Length::Kind::Flex, 1};
/// Along a row or column, shares the spare room with its flexible siblings by weight.
constexpr Length Flex(float weight) {
    return {Length::Kind::Flex, weight};
}
/// A fraction of the parent's inside.
constexpr Length Share(float fraction) {
    return {Length::Kind::Share, fraction};
}

struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Insets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    Vec2 TopLeft() const { return {left, top}; }
    Vec2 Total() const { return {left + right, top + bottom}; }

    float left, top, right, bottom;
};

/// A point of a rectangle, as fractions from its top left corner.
struct Anchor {
    float x, y;
};

inline constexpr Anchor kTopLeft{0, 0}, kTop{0.5f, 0}, kTopRight{1, 0};
inline constexpr Anchor kMiddleLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Anchor kBottomLeft{0, 1}, kBottom{0.5f, 1}, kBottomRight{1, 1};

/// How a widget arranges its active children.
enum class Flow { Stack, Row, Column, Grid };

/// What every component that a canvas reads derives from. They are plain settings, read afresh whenever the
/// screen is drawn or pressed, so changing a field is all it takes and costs nothing until then.
class WidgetPart : public Component {
public:
    enum class Role { Canvas, Widget, Image, Text, Button, ScrollView };

    explicit WidgetPart(Role ofRole) : role(ofRole) { MarkAsWidgetPart(); }

    const Role role;
};

/// The rectangle of an object under a `Canvas`, in canvas units; an object without one has these defaults.
/// Once laid out, the rectangle is moved by the object's local position (x right, y up), and scaled and
/// turned (about z) around `pivot`, none of which disturbs its neighbours.
class Widget : public WidgetPart {
public:
    Widget() : WidgetPart(Role::Widget) {}

    Length width, height;
    /// The least that fitting its content makes it.
    Vec2 minSize{0};
    float maxWidth = kUnbounded;
    float maxHeight = kUnbounded;
    /// Width over height. Above 0 it decides the height.
    float aspect = 0;
    /// Where it sits in the room it is given; centred when there is none.
    std::optional<Anchor> anchor;
    Insets margin;
    /// Takes no part in the parent's flow or size, and ignores its padding: a badge, an underline.
    bool floating = false;
    Anchor pivot = kMiddle;

    Flow flow = Flow::Stack;
    Insets padding;
    float gap = 0;
    /// Where the children gather along a row or column that has room to spare.
    Align justify = Align::Start;
    int columns = 1;

    /// Of the whole subtree. At 0 it takes no presses either.
    float opacity = 1;
    bool clipsChildren = false;
    /// Keeps presses from what lies beneath, the game world included. Buttons and scroll views always do.
    bool blocksPointer = false;
};

}  // namespace engine
