#pragma once

#include <vector>

#include "art/ground_plan.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

/// The small things on the field. Each function dresses an object that the scene has placed.
namespace art {

inline constexpr float kStumpRadius = 0.042f;
inline constexpr float kBailRadius = 0.02f;
inline constexpr float kBailLength = plan::kStumpSpacing;

/// Upright, around the object's origin.
engine::MeshRenderer& DressAsStump(engine::Object& object);
/// Along x, around the object's origin.
engine::MeshRenderer& DressAsBail(engine::Object& object);

/// A white ball. Far from the camera it is drawn larger than life, so that the eye never loses it.
engine::MeshRenderer& DressAsBall(engine::Object& object);
/// White, red and pink.
std::vector<engine::Material> BallMaterials();
engine::TrailRenderer& AddBallTrail(engine::Object& ball);

/// These lie flat, at the object's height; put it a little above the grass.
engine::MeshRenderer& DressAsBallShadow(engine::Object& object);
/// A target one unit across at scale 1. The scale may be negative, and zero along y.
engine::MeshRenderer& DressAsLandingMarker(engine::Object& object);
/// A scuff on the ground under an object that stands where the ball's centre was at the bounce.
engine::MeshRenderer& DressAsPitchMark(engine::Object& object);

}  // namespace art
