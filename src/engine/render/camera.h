#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Part of the window, in fractions of it from the top left.
struct Viewport {
    Vec2 topLeft{0, 0};
    Vec2 size{1, 1};

    bool operator==(const Viewport&) const = default;
};

/// Looks along its object's +z. Every enabled camera on an active object is drawn.
class Camera : public Component {
public:
    /// Vertical, in degrees, on a 16:9 window. A wider window sees more to the sides; a narrower one sees
    /// more above and below, so nothing that was framed is ever cut off.
    float fieldOfView = 60;
    float nearPlane = 0.5f;
    float farPlane = 900;
    /// Higher orders are drawn over lower ones.
    int order = 0;
    Viewport viewport;
    /// Clear it on a side view, so that `Main` passes it over.
    bool isMain = true;
    /// Shown where the scene has no `Lighting` to give a sky.
    Color background = Color::Hex(0x0a1428);

    /// An enabled, active camera marked `isMain`, or null.
    static Camera* Main();

    /// Points on screen are window pixels from the top left, like the pointer's.
    Ray ScreenPointToRay(Vec2 point) const;
    /// Nothing for a point behind the camera.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;

    Mat4 View() const;
    Mat4 Projection(PixelSize window) const;

private:
    /// Half the width and height of the view at a distance of 1.
    Vec2 HalfExtent(PixelSize window) const;
};

}  // namespace engine
