#pragma once

#include <map>
#include <span>

#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/shader.h"
#include "engine/render/passes/draw_list.h"

namespace engine {

/// Draws triangles in a material. Light and haze are worked out per vertex and each kind of material has a
/// shader of its own, because on a software renderer every instruction per pixel counts.
class Surfaces {
public:
    void Begin(const View& view, const Lighting& lighting);

    void Draw(const PosedMesh& mesh);
    /// Triangles made for this frame, already in the world.
    void Draw(const Triangles& triangles, const Material& material);
    /// A flat colour whatever the vertices' own, for shadows.
    void DrawSilhouette(const PosedMesh& mesh, Color color, const Mat4& afterwards);

private:
    gpu::Shader& Prepare(const Material& material, unsigned features, const Mat4& afterwards);
    void DrawPosed(gpu::Shader& shader, const PosedMesh& mesh);

    const View* view_ = nullptr;
    const Lighting* lighting_ = nullptr;
    std::map<unsigned, gpu::Shader> shaders_;
    std::unique_ptr<gpu::Geometry> stream_ = MakeVertexGeometry();
};

}  // namespace engine
