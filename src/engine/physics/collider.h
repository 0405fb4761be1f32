#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

/// A solid around the origin, before its object's scale. Capsules and cylinders stand along y.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    Kind kind = Kind::Box;
    Vec3 halfSize{0.5f};

    static Shape Box(Vec3 size) { return {Kind::Box, size / 2.f}; }
    static Shape Sphere(float radius) { return {Kind::Sphere, Vec3{radius}}; }
    static Shape Capsule(float radius, float height) { return {Kind::Capsule, {radius, height / 2, radius}}; }
    static Shape Cylinder(float radius, float height) {
        return {Kind::Cylinder, {radius, height / 2, radius}};
    }

    float Radius() const { return halfSize.x; }
    bool operator==(const Shape&) const = default;
};

struct RayHit {
    Vec3 point;
    float distance;
    Collider* collider;
};

/// A solid or a trigger volume that follows its object's pose and scale. With a `RigidBody` on the same
/// object a solid is moved by physics; without one it stands wherever the game puts it.
///
/// A trigger notices visitors: colliders with a rigid body or with `visitsTriggers`. A visitor counts as the
/// largest sphere that fits inside it, swept along its path, so a fast ball cannot jump a thin volume: it
/// enters (and stays) in one step and leaves in the next. Disabling either side ends the contact without an
/// exit call.
class Collider : public Component {
public:
    explicit Collider(Shape solid = {}, bool trigger = false) : shape(solid), isTrigger(trigger) {}

    // Set these while wiring; a later change shows when the collider is next enabled.
    Shape shape;
    Vec3 center{0};
    bool isTrigger;
    bool visitsTriggers = false;
    /// Each is multiplied by the other solid's.
    float bounciness = 0;
    float friction = 0.6f;
    /// Two colliders meet only when each one's `layer` is in the other's `meets`.
    uint16_t layer = 1;
    uint16_t meets = 0xffff;

    /// Where the ray first touches this collider; nothing while it is not running.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance);
    /// The rigid body on the same object, or null.
    RigidBody* Body() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// The nearest running collider along the ray, triggers included.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance);

}  // namespace engine
