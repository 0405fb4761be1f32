#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/ui/widget.h"

namespace engine {

class Bitmap;

/// Fills the widget, behind its text and children, with a picture, an icon or else a plain shape.
class Image : public WidgetPart {
public:
    enum class Scaling { Contain, Cover, Stretch };
    enum class Direction { Right, Down, Left, Up, Clockwise };

    Image() : WidgetPart(Role::Image) {}

    /// The shape's or icon's colour; a picture is multiplied by it.
    Color color = kWhite;
    /// Makes it a gradient from `color` to this.
    std::optional<Color> fadeTo;
    Direction fadeDirection = Direction::Down;

    /// An asset such as "pictures/trophy.svg", rasterised at the size it is drawn.
    std::string picture;
    /// A picture that is no asset, such as a download. It goes before `picture`.
    std::shared_ptr<const Bitmap> bitmap;
    Scaling scaling = Scaling::Contain;
    /// One character of the icon font.
    std::string icon;
    /// Off for a slot that stays empty until it is given a picture.
    bool showsShape = true;

    /// Half the shorter side or more makes a pill or a disc. It rounds a picture too.
    float cornerRadius = 0;
    /// Leans the shape: how far its top lies to the right of its bottom, per unit of height.
    float slant = 0;
    float outlineWidth = 0;
    Color outlineColor = kWhite;
    /// A soft shadow or glow that reaches this far beyond the shape.
    float shadowReach = 0;
    Color shadowColor = kBlack;

    /// How much of it shows, growing in `fillDirection`; clockwise starts at the top.
    float fillAmount = 1;
    Direction fillDirection = Direction::Right;
    /// Shows the whole of it in this colour beneath the filled part.
    Color trackColor = kClear;
};

}  // namespace engine
