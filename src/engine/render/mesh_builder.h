#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// The part of a texture that a shape shows.
struct UvRect {
    Vec2 topLeft{0, 0};
    Vec2 bottomRight{1, 1};

    Vec2 At(Vec2 fraction) const { return topLeft + (bottomRight - topLeft) * fraction; }
};

/// A stretch of headings in degrees: 0 along +z, 90 along +x.
struct Arc {
    float from = 0;
    float to = 360;
};

/// One level, elliptical cross-section of a loft.
struct LoftRing {
    Vec3 centre{0};
    Vec2 radii{0};  ///< along x and z
};

/// Adds shapes to a mesh. The public fields are a brush: they apply to whatever is added next.
class MeshBuilder {
public:
    Color color;
    int paletteSlot = 0;
    Skin skin;
    /// Curved shapes get rounded shading, or a facet per face.
    bool smooth = true;
    UvRect uv;
    /// May scale unevenly or mirror.
    Mat4 transform{1};

    /// Runs `add` in a frame placed within the current one, and puts the whole brush back afterwards.
    void Placed(const Mat4& frame, const std::function<void()>& add);
    void Placed(Vec3 position, Quat rotation, const std::function<void()>& add);

    /// Corners run clockwise as seen from the front.
    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    void Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft);
    void Box(Vec3 centre, Vec3 size);

    /// Closed at both ends.
    void Cylinder(Vec3 from, Vec3 to, float radius, int sides = 10);
    void Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10);
    void Sphere(Vec3 centre, float radius, int sides = 12);
    void Ellipsoid(Vec3 centre, Vec3 radii, int sides = 12);
    /// Turns a profile of (radius, height) points about the y axis. Listed bottom to top it faces outwards,
    /// top to bottom inwards. A repeated point makes a sharp edge.
    void Lathe(const std::vector<Vec2>& profile, int sides = 12, Arc arc = {});
    /// A skin over rings listed bottom to top. A ring with no radii closes an end.
    void Loft(const std::vector<LoftRing>& rings, int sides = 10);

    /// Flat and facing up. The texture lies on them as on a map, +z at the top.
    void Rectangle(Vec3 centre, Vec2 size);
    void Disc(Vec3 centre, float radius, int sides = 24);
    void Ring(Vec3 centre, float innerRadius, float outerRadius, int sides = 32, Arc arc = {});

    /// Any surface, as `columns` by `rows` quads. `pointAt` is given (0, 0) for the top left, as seen from
    /// the front, to (1, 1) for the bottom right.
    void Surface(int columns, int rows, const std::function<Vec3(Vec2)>& pointAt);

    /// Runs `add`, then `edit` on each vertex it made, already transformed: for gradients and joint weights.
    void Edited(const std::function<void()>& add, const std::function<void(Vertex&)>& edit);

    Triangles Take() { return std::move(triangles_); }

private:
    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uvFraction);
    void AddFace(uint32_t a, uint32_t b, uint32_t c);
    /// `points` holds `rows` + 1 rows of `columns` + 1, from the top left.
    void Grid(int columns, int rows, const std::vector<Vec3>& points);

    Triangles triangles_;
};

}  // namespace engine
