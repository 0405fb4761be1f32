#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

namespace gpu {
class Geometry;
}

class Mesh;
class MeshBuilder;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Which joints of a `SkinnedMeshRenderer` carry a vertex.
struct Skin {
    uint8_t joint = 0;
    uint8_t otherJoint = 0;
    float otherWeight = 0;
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color;
    Skin skin;
    /// The entry of the renderer's `palette` that multiplies `color`.
    uint8_t paletteSlot = 0;
};

/// A triangle's front is the side from which its corners run clockwise: towards cross(b - a, c - a).
struct Triangles {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

/// Whether a transform turns left hands into right ones, and so triangles inside out.
inline bool Mirrors(const Mat4& transform) {
    return glm::dot(glm::cross(Vec3(transform[0]), Vec3(transform[1])), Vec3(transform[2])) < 0;
}

struct Bounds {
    Vec3 lowest{0};
    Vec3 highest{0};

    Vec3 Centre() const { return (lowest + highest) / 2.f; }
    Vec3 Size() const { return highest - lowest; }
    void Include(Vec3 point) { *this = {glm::min(lowest, point), glm::max(highest, point)}; }
};

/// An immutable shape. It is built only when first drawn or measured, so a run without a window pays nothing.
/// Keep one in a static to share it between scenes:
///     static const auto stump = Mesh::Make([](MeshBuilder& b) { b.Cylinder({0, 0, 0}, {0, 1, 0}, 0.03f); });
class Mesh {
public:
    explicit Mesh(std::function<void(MeshBuilder&)> build);
    ~Mesh();

    /// `build` runs later, so it must capture by value.
    static MeshPtr Make(std::function<void(MeshBuilder&)> build);

    /// Of side or diameter 1 around the origin. The last two lie flat, facing up.
    static const MeshPtr& Cube();
    static const MeshPtr& Sphere();
    static const MeshPtr& Square();
    static const MeshPtr& Disc();

    const Triangles& Shape() const;
    const Bounds& Extent() const;
    /// Needs a graphics context.
    gpu::Geometry& Uploaded() const;

private:
    mutable std::function<void(MeshBuilder&)> build_;
    mutable Triangles triangles_;
    mutable Bounds bounds_;
    mutable std::unique_ptr<gpu::Geometry> geometry_;
};

/// Empty graphics memory laid out for `Vertex`.
std::unique_ptr<gpu::Geometry> MakeVertexGeometry();

}  // namespace engine
