/*
 * Enters a collider in the current physics world while it is enabled, and answers ray queries. A
 * query measures the object's present pose rather than the solver's copy, so a move by the game
 * counts at once, before the next step.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"
#include "engine/scene/scene.h"

namespace engine {

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsRunning()) return std::nullopt;
    const auto distance = Volume::Of(*this).Sweep(ray, 0, maxDistance);
    // A ray that starts inside never touches the surface from outside.
    if (!distance || *distance == 0) return std::nullopt;
    return RayHit{ray.At(*distance), *distance, this};
}

RigidBody* Collider::Body() const {
    return Self().Get<RigidBody>();
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) {
    std::optional<RayHit> nearest;
    for (Collider* collider : Scenes::Top().GetAllInChildren<Collider>()) {
        // Each hit becomes the limit for the colliders still to come, so the last one found is the
        // nearest.
        if (auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    return nearest;
}

}  // namespace engine
