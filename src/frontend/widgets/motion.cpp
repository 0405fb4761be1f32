/*
 * Moves, scales and turns objects a little each frame. The easing components record home before
 * displacing the object, then cover a share of what is left on each update, so they start fast and
 * settle slowly. The slide has no wait and works the same way along an arc.
 */
#include "frontend/widgets/motion.h"

#include <cmath>

#include "engine/scene/clock.h"

using engine::Time;
using engine::Vec3;

namespace {

constexpr float kDropHeight = 1000;

/// Turns the direction and stretches the length evenly; straight where the two span no plane.
Vec3 AlongArc(Vec3 from, Vec3 to, float t) {
    const Vec3 start = engine::Normalized(from), end = engine::Normalized(to);
    const Vec3 axis = engine::Normalized(glm::cross(start, end));
    if (axis == Vec3(0)) return engine::Lerp(from, to, t);
    // Unlike acos of the dot product, atan2 stays accurate when the directions nearly agree, as
    // they do at the end of a slide.
    const float degrees =
        std::atan2(glm::length(glm::cross(start, end)), glm::dot(start, end)) * engine::kDegrees;
    return engine::AngleAxis(degrees * engine::Clamp01(t), axis) * start *
           engine::Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

Vec3 EaseFrom::Eased(Vec3 current) {
    // At speed 5, a frame of 0.02 s covers a tenth of the way left.
    if (waitTime <= 0) return engine::Lerp(current, home_, speed * Time::Delta());
    waitTime -= Time::Delta();
    return current;
}

void ScaleFrom::OnStart() {
    home_ = Self().LocalScale();
    Self().SetLocalScale(home_ * deltaFrom);
}

void MoveFrom::OnCreate() {
    home_ = Self().Position();
    Self().SetPosition(home_ + deltaFrom);
}

void A_ObjectSlideIntoPosition::Set(Vec3 position, float lerpSpeed) {
    target_ = position;
    lerpSpeed_ = lerpSpeed;
    Self().SetPosition(position + engine::kUp * kDropHeight);
}

void A_ObjectSlideIntoPosition::OnUpdate() {
    Self().SetPosition(AlongArc(Self().Position(), target_, lerpSpeed_ * Time::Delta()));
}

void KeepRotating::OnUpdate() {
    Self().Rotate(engine::Euler(amount * speed * Time::Delta()));
}
