#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Shows a mesh at its object's pose while it is enabled.
class MeshRenderer : public Component {
public:
    static constexpr size_t kPaletteSize = 16;

    MeshPtr mesh;
    Material material;
    /// Colours for the vertices' `paletteSlot`, so that one mesh serves every kit. Missing entries are white.
    std::vector<Color> palette;
    /// Onto the ground, the plane y = 0.
    bool castsShadow = false;
    /// Fine detail is left out below this `Quality` level.
    int lowestQuality = 0;
    /// Far away it is enlarged so as to span at least this share of the view's height.
    float smallestShare = 0;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shape, Material look = {})
        : mesh(std::move(shape)), material(std::move(look)) {}
};

/// Bends its mesh with joint objects, in one draw call.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr size_t kMaxJoints = 32;

    struct Joint {
        Ref<Object> object;
        /// From the mesh's space to the joint's, in the pose the mesh was modelled in.
        Mat4 fromMesh;
    };

    using MeshRenderer::MeshRenderer;

    /// Vertices name these joints by index. Call it while they stand in the pose the mesh was modelled in,
    /// relative to this object. Throws for more than `kMaxJoints`.
    void Bind(const std::vector<Object*>& joints);
    const std::vector<Joint>& Joints() const { return joints_; }

private:
    std::vector<Joint> joints_;
};

}  // namespace engine
