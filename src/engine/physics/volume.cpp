/*
 * Places a collider's shape in the world and measures how far points are from its surface,
 * negative inside. Points are first turned into the shape's own axes, where it stands upright
 * around the origin. A moving sphere is handled as its centre alone, with its radius taken off the
 * distance.
 */
#include "engine/physics/volume.h"

#include <glm/ext/vector_double2.hpp>
#include <glm/ext/vector_double3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/object.h"

namespace engine {
namespace {

Shape Scaled(Shape shape, Vec3 scale) {
    // Round shapes stay round by taking the larger scale: under {1, 2, 3} a cylinder gets {3, 2,
    // 3} and a sphere 3 throughout.
    if (shape.kind != Shape::Kind::Box) scale.x = scale.z = std::max(scale.x, scale.z);
    if (shape.kind == Shape::Kind::Sphere) scale = Vec3{std::max(scale.x, scale.y)};
    return {shape.kind, shape.halfSize * scale};
}

// In doubles, because a sweep takes the slope from two nearby distances.
double LocalDistance(const Shape& shape, glm::dvec3 point) {
    const glm::dvec3 half = shape.halfSize;
    switch (shape.kind) {
        case Shape::Kind::Box: {
            const glm::dvec3 beyond = glm::abs(point) - half;
            const double farthest = std::max(beyond.x, std::max(beyond.y, beyond.z));
            // Inside, the nearest face counts; outside, only the sides passed: 3 and 4 beyond two
            // faces give 5.
            return farthest < 0 ? farthest : glm::length(glm::max(beyond, 0.0));
        }
        case Shape::Kind::Cylinder: {
            const glm::dvec2 beyond{glm::length(glm::dvec2{point.x, point.z}) - half.x,
                                    std::abs(point.y) - half.y};
            const double farthest = std::max(beyond.x, beyond.y);
            return farthest < 0 ? farthest : glm::length(glm::max(beyond, 0.0));
        }
        case Shape::Kind::Capsule: {
            // A capsule is all that lies within its radius of an upright segment. Half height 1
            // and radius 0.5 put the segment between -0.5 and 0.5; a capsule lower than it is wide
            // becomes a sphere.
            const double spine = std::max(0.0, half.y - half.x);
            point.y -= glm::clamp(point.y, -spine, spine);
            break;
        }
        case Shape::Kind::Sphere: break;
    }
    return glm::length(point) - half.x;
}

}  // namespace

Volume Volume::Of(const Collider& collider) {
    const Object& object = collider.Self();
    glm::mat3 axes(object.WorldMatrix());
    const Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    Volume volume{Scaled(collider.shape, scale), object.ToWorld(collider.center)};
    // Every shape is its own mirror image, so two axes are enough even under a negative scale.
    volume.rotation = LookRotation(axes[2], axes[1]);
    return volume;
}

float Volume::InnerRadius() const {
    return std::min(shape.halfSize.x, std::min(shape.halfSize.y, shape.halfSize.z));
}

float Volume::Distance(Vec3 point) const {
    return static_cast<float>(LocalDistance(shape, glm::conjugate(rotation) * (point - center)));
}

// The distance to a convex shape is convex along a ray, so Newton's method closes in without overshooting.
std::optional<float> Volume::Sweep(const Ray& ray, float radius, float maxDistance) const {
    constexpr double kTouching = 1e-5;
    constexpr double kProbe = 1e-6;
    constexpr int kMostSteps = 64;

    const glm::dvec3 origin = glm::conjugate(rotation) * (ray.origin - center);
    const glm::dvec3 direction = glm::conjugate(rotation) * ray.direction;
    const auto gapAt = [&](double along) {
        return LocalDistance(shape, origin + direction * along) - radius;
    };

    double along = 0;
    for (int step = 0; step < kMostSteps && along <= maxDistance; ++step) {
        const double gap = gapAt(along);
        if (gap <= kTouching) return static_cast<float>(along);
        // Along a unit direction the gap cannot shrink faster than the ray advances, so the
        // surface is out of reach.
        if (along + gap > maxDistance) break;
        const double closing = (gap - gapAt(along + kProbe)) / kProbe;
        // A convex distance that no longer falls will not fall again, so the ray misses.
        if (closing <= 0) break;
        // At a slant that closes 0.5 per unit, a gap of 2 needs 4 units; against a flat face that
        // lands on the surface in one go.
        along += gap / closing;
    }
    return std::nullopt;
}

}  // namespace engine
