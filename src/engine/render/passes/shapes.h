#pragma once

#include "engine/render/mesh_builder.h"
#include "engine/render/passes/draw_list.h"

/// The triangles that depend on where the camera is, and so are made anew for each view.
namespace engine {

/// A dome of that radius around the eye.
Triangles SkyShape(const Lighting& lighting, Vec3 eye, float radius);
/// Darkens the view towards its corners.
Triangles VignetteShape(const View& view, float distance);
Triangles RibbonShape(const Ribbon& ribbon, const View& view);

}  // namespace engine
