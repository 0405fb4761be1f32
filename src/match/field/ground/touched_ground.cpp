/*
 * Casts a ray from the main camera through the touch position at this one collider, and gives
 * nothing without a camera or a hit within 100 units.
 */
#include "match/field/ground/touched_ground.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

std::optional<engine::Vec3> TouchedGround(engine::Collider& ground) {
    constexpr float kReach = 100;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const auto hit = ground.Raycast(camera->ScreenPointToRay(engine::Input::Touch().position), kReach);
    if (!hit) return std::nullopt;
    return hit->point;
}
