/*
 * Vector and rotation helpers over glm that take degrees and convert to radians inside. Normalized
 * is the shared guard against directions of no length, which AngleAxis and LookRotation rely on.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3{0};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The zero test prevents a division by zero when `maxDistance` is negative and the points
    // coincide. From 0 to 10 with 4, the factor is 0.4 and the result 4.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float Yaw(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * kDegrees;
}

Vec3 Heading(float yaw) {
    return {std::sin(yaw / kDegrees), 0, std::cos(yaw / kDegrees)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees / kDegrees, Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees / kDegrees;
    // A quaternion product applies its rightmost factor first.
    return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
           glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kUnrotated;
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` is parallel to `forward` their cross product vanishes, so an axis well away from
    // `forward` stands in.
    if (x == Vec3{0}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace engine
