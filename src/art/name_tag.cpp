#include "art/name_tag.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/text_3d.h"
#include "engine/scene/object.h"

namespace art {

using namespace engine;

namespace {

/// Of the picture's height: as big as the nearest fielders' tags in the television view.
constexpr float kLargestShare = 0.02f;
/// Closer than this the camera is on the batters, and a passing fielder's name only clutters.
constexpr float kNearestMetres = 9;

}  // namespace

void NameTagSize::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    auto& tag = Self().Require<Text3D>();
    const float distance = glm::distance(camera->Self().Position(), Self().Position());
    const float viewHeight = 2 * distance * std::tan(camera->fieldOfView / 2 / kDegrees);
    tag.height = std::min(height, kLargestShare * viewHeight);
    tag.SetEnabled(distance > kNearestMetres);
}

}  // namespace art
