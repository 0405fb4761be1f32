#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"

namespace engine {

/// A mesh as it stands in this frame.
struct PosedMesh {
    const MeshRenderer* renderer;
    /// From the mesh to the world: one matrix, or one for each joint.
    std::vector<Mat4> transforms;
    bool skinned;
    /// A sphere that holds it.
    Vec3 centre;
    float radius;
};

/// Everything in the tree that is to be drawn, gathered once a frame for all cameras.
struct DrawList {
    explicit DrawList(const Object& top) { Gather(top); }

    std::vector<const Camera*> cameras;
    const Lighting* lighting = nullptr;
    std::vector<PosedMesh> meshes;
    std::vector<const Ribbon*> ribbons;
    std::vector<const Text3D*> texts;

private:
    void Gather(const Object& object);
    void Add(const Component& component);
};

/// What one camera sees.
struct View {
    View(const Camera& camera, PixelSize window);

    bool Sees(Vec3 centre, float radius) const;
    /// Roughly what share of the view's height something of that size fills.
    float ApparentSize(Vec3 centre, float size) const;
    /// The factor, at least 1, that makes it fill `share`.
    float Enlargement(Vec3 centre, float size, float share) const;

    Vec3 eye;
    Quat rotation;
    Mat4 projection;
    Mat4 worldToClip;

private:
    Vec4 sides_[4];
};

}  // namespace engine
