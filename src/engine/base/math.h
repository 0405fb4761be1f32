#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

/// The world is left-handed: x right, y up, z forward. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using PixelSize = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegrees = 180 / kPi;  ///< per radian
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kUnrotated{1, 0, 0, 0};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< of unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}

/// Never overshoots: `t` is held between 0 and 1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}

/// The vector laid on the ground.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Of unit length, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// The heading of a direction: 0 along +z, 90 along +x.
float Yaw(Vec3 direction);
/// The level direction of a heading.
Vec3 Heading(float yaw);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
/// Points +z along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The short way round; `t` is held between 0 and 1.
Quat Slerp(Quat from, Quat to, float t);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
