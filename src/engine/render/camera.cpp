/*
 * Finds the main camera and converts between the world and the window. `HalfExtent` is the common
 * measure: the projection, the ray and the screen point all scale by it, so pointing agrees with
 * what is drawn. Screen y runs down and view y runs up, hence the changes of sign.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kFramedAspect = 16.f / 9;

// The last answer of `Main`, tested again on each call, so the tree is searched only once it no
// longer serves.
Ref<Camera>& lastMain = PerRun<Ref<Camera>>();

bool ServesAsMain(const Camera& camera) {
    return camera.isMain && camera.IsEnabled() && camera.Self().IsActive();
}

}  // namespace

Camera* Camera::Main() {
    if (lastMain && ServesAsMain(*lastMain)) return lastMain.Get();
    const auto cameras = Scenes::Top().GetAllInChildren<Camera>();
    const auto found =
        std::ranges::find_if(cameras, [](const Camera* camera) { return ServesAsMain(*camera); });
    lastMain = found == cameras.end() ? nullptr : *found;
    return lastMain.Get();
}

Vec2 Camera::HalfExtent(PixelSize window) const {
    // At least one pixel each way, so that an empty window does not divide by zero.
    const Vec2 pixels = Vec2(glm::max(window, 1));
    // An 800 by 600 window gives 16/9 * 600 / 800 = 1.33, so the view grows a third taller and
    // keeps its 16:9 width. Wider windows stay at 1.
    const float widening = std::max(1.f, kFramedAspect * pixels.y / pixels.x);
    const float halfHeight = std::tan(fieldOfView / 2 / kDegrees) * widening;
    return {halfHeight * pixels.x * viewport.size.x / (pixels.y * viewport.size.y), halfHeight};
}

Mat4 Camera::View() const {
    // The object's scale is left out, as it would otherwise shrink or stretch the view.
    return glm::inverse(Compose(Self().Position(), Self().Rotation(), Vec3{1}));
}

Mat4 Camera::Projection(PixelSize window) const {
    // The frustum wants its sides on the near plane, so the extent at distance 1 is multiplied by
    // that distance.
    const Vec2 half = HalfExtent(window) * nearPlane;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const PixelSize window = Input::ScreenSize();
    const Vec2 inViewport = (point / Vec2(window) - viewport.topLeft) / viewport.size;
    const Vec2 slope = (inViewport * 2.f - 1.f) * HalfExtent(window);
    return {Self().Position(), Self().Rotation() * glm::normalize(Vec3(slope.x, -slope.y, 1))};
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = View() * Vec4(point, 1);
    if (seen.z <= 0) return std::nullopt;
    const PixelSize window = Input::ScreenSize();
    const Vec2 inViewport = (Vec2(seen.x, -seen.y) / seen.z / HalfExtent(window) + 1.f) / 2.f;
    return (viewport.topLeft + inViewport * viewport.size) * Vec2(window);
}

}  // namespace engine
