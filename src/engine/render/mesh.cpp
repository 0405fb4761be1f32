/*
 * Builds shapes on demand and hands them to graphics memory. `Extent` and `Uploaded` both go
 * through `Shape`, which runs the builder on the first call and keeps the triangles. As they stay
 * in memory, a mesh whose graphics objects were released can be uploaded again without rebuilding.
 */
#include "engine/render/mesh.h"

#include <utility>

#include "engine/render/gpu/geometry.h"
#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

Bounds BoundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    // Starts from a real vertex, since starting from zero would stretch the bounds to the origin.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace

Mesh::Mesh(std::function<void(MeshBuilder&)> build) : build_(std::move(build)) {}

// Defined here, where `gpu::Geometry` is complete; the header only declares it, and `unique_ptr`
// needs the full type to delete it.
Mesh::~Mesh() = default;

MeshPtr Mesh::Make(std::function<void(MeshBuilder&)> build) {
    return std::make_shared<Mesh>(std::move(build));
}

const MeshPtr& Mesh::Cube() {
    static const auto mesh = Make([](MeshBuilder& b) { b.Box(Vec3{0}, Vec3{1}); });
    return mesh;
}

const MeshPtr& Mesh::Sphere() {
    static const auto mesh = Make([](MeshBuilder& b) { b.Sphere(Vec3{0}, 0.5f, 20); });
    return mesh;
}

const MeshPtr& Mesh::Square() {
    static const auto mesh = Make([](MeshBuilder& b) { b.Rectangle(Vec3{0}, Vec2{1}); });
    return mesh;
}

const MeshPtr& Mesh::Disc() {
    static const auto mesh = Make([](MeshBuilder& b) { b.Disc(Vec3{0}, 0.5f, 32); });
    return mesh;
}

const Triangles& Mesh::Shape() const {
    // The exchange empties `build_`, so the builder runs once and its captures are freed when this
    // block ends.
    if (const auto build = std::exchange(build_, nullptr)) {
        MeshBuilder builder;
        build(builder);
        triangles_ = builder.Take();
        bounds_ = BoundsOf(triangles_.vertices);
    }
    return triangles_;
}

const Bounds& Mesh::Extent() const {
    // Called for its side effect of filling `bounds_`.
    Shape();
    return bounds_;
}

gpu::Geometry& Mesh::Uploaded() const {
    if (!geometry_) geometry_ = MakeVertexGeometry();
    if (!geometry_->IsUploaded()) geometry_->Upload(Shape().vertices, Shape().indices);
    return *geometry_;
}

std::unique_ptr<gpu::Geometry> MakeVertexGeometry() {
    constexpr auto kByte = gpu::Attribute::Type::Byte;
    // The order sets the shader locations, from 0 for the position to 6 for the palette slot. The
    // two bytes read from `skin.joint` cover `otherJoint` as well, so those fields must stay
    // adjacent.
    std::vector<gpu::Attribute> attributes{
        {3, offsetof(Vertex, position)},
        {3, offsetof(Vertex, normal)},
        {2, offsetof(Vertex, uv)},
        {4, offsetof(Vertex, color)},
        {2, offsetof(Vertex, skin.joint), kByte},
        {1, offsetof(Vertex, skin.otherWeight)},
        {1, offsetof(Vertex, paletteSlot), kByte},
    };
    return std::make_unique<gpu::Geometry>(sizeof(Vertex), std::move(attributes));
}

}  // namespace engine
