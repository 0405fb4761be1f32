#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace engine {

/// A shape as it stands in the world, for the tests that must not miss: rays, triggers and fast bodies.
struct Volume {
    Shape shape;  ///< scaled
    Vec3 center{0};
    Quat rotation = kUnrotated;

    static Volume Of(const Collider& collider);

    /// The radius of the largest sphere that fits inside.
    float InnerRadius() const;
    /// From the surface to `point`; negative inside.
    float Distance(Vec3 point) const;
    /// How far along the ray a sphere of `radius` first touches the volume, if within `maxDistance`.
    std::optional<float> Sweep(const Ray& ray, float radius, float maxDistance) const;
};

}  // namespace engine
