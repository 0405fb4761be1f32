/*
 * Builds triangles for solid and flat shapes. Round shapes are sampled into rows of points for
 * Grid, which derives normals and joins neighbours into faces; flat-sided ones go through Quad,
 * and Ring lays its own strip. Every path ends in AddVertex, which applies the brush, and then
 * AddFace, which reads the transformed positions back, so vertices must be added before the faces
 * that name them.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/matrix.hpp>
#include <tuple>

namespace engine {
namespace {

constexpr float kSamePointSquared = 1e-10f;

bool Coincide(Vec3 a, Vec3 b) {
    return LengthSquared(a - b) < kSamePointSquared;
}

/// Unlike `Normalized`, it copes with the tiny areas of small faces.
Vec3 Direction(Vec3 v) {
    return LengthSquared(v) > 0 ? glm::normalize(v) : kUp;
}

/// Gives the two ends of a closed row one normal, and a row that has shrunk to a point likewise.
void WeldRow(const Vec3* points, Vec3* normals, int columns) {
    if (!Coincide(points[0], points[columns])) return;
    // Each end has only collected the facings on its own side of the seam; their sum carries the
    // shading across it.
    normals[0] = normals[columns] = normals[0] + normals[columns];
    if (!Coincide(points[0], points[1])) return;
    for (int column = 1; column < columns; ++column) normals[0] += normals[column];
    std::fill_n(normals + 1, columns, normals[0]);
}

}  // namespace

void MeshBuilder::Placed(const Mat4& frame, const std::function<void()>& add) {
    const auto brush = std::tuple(color, paletteSlot, skin, smooth, uv, transform);
    transform = transform * frame;
    add();
    std::tie(color, paletteSlot, skin, smooth, uv, transform) = brush;
}

void MeshBuilder::Placed(Vec3 position, Quat rotation, const std::function<void()>& add) {
    Placed(Compose(position, rotation, Vec3{1}), add);
}

void MeshBuilder::Edited(const std::function<void()>& add, const std::function<void(Vertex&)>& edit) {
    const size_t first = triangles_.vertices.size();
    add();
    for (size_t i = first; i < triangles_.vertices.size(); ++i) edit(triangles_.vertices[i]);
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uvFraction) {
    // Multiplying by the inverse from this side equals using the inverse transpose, which keeps
    // normals upright under uneven scaling: with x doubled, (1, 1, 0) takes the direction of (0.5,
    // 1, 0). Lengths are reset before, as facings can be tiny, and after, as scaling changes them.
    const Vec3 turnedNormal = Direction(Direction(normal) * glm::inverse(glm::mat3(transform)));
    triangles_.vertices.push_back({transform * Vec4(position, 1), turnedNormal, uv.At(uvFraction), color,
                                   skin, static_cast<uint8_t>(paletteSlot)});
    return static_cast<uint32_t>(triangles_.vertices.size() - 1);
}

void MeshBuilder::AddFace(uint32_t a, uint32_t b, uint32_t c) {
    const auto at = [this](uint32_t index) { return triangles_.vertices[index].position; };
    // Drops triangles with two corners in one place, such as the empty halves at poles and tips.
    // The test sees transformed positions, and the vertices stay in the list.
    if (Coincide(at(a), at(b)) || Coincide(at(b), at(c)) || Coincide(at(c), at(a))) return;
    // Mirroring reverses the winding, so swapping two corners turns the front outwards again.
    if (Mirrors(transform)) std::swap(b, c);
    triangles_.indices.insert(triangles_.indices.end(), {a, b, c});
}

void MeshBuilder::Grid(int columns, int rows, const std::vector<Vec3>& points) {
    const int stride = columns + 1;
    const auto forEachCell = [&](auto visit) {
        for (int row = 0; row < rows; ++row) {
            for (int i = row * stride; i < row * stride + columns; ++i) {
                // Crossing the diagonals still works when one edge has shrunk to a point. For a
                // flat cell the length is twice its area, so larger faces weigh more in smoothed
                // normals.
                const Vec3 facing =
                    glm::cross(points[i + stride + 1] - points[i], points[i + stride] - points[i + 1]);
                visit(std::array{i, i + 1, i + stride + 1, i + stride}, facing);
            }
        }
    };
    const auto add = [&](int i, Vec3 normal) {
        return AddVertex(points[i], normal, Vec2(i % stride, i / stride) / Vec2(columns, rows));
    };

    const auto first = static_cast<uint32_t>(triangles_.vertices.size());
    if (smooth) {
        std::vector<Vec3> normals(points.size(), Vec3{0});
        forEachCell([&](const auto& corners, Vec3 facing) {
            // A repeated row makes cells without area, whose facing is zero. Its two copies
            // therefore keep the normals of their own sides, and the edge stays sharp.
            for (const int i : corners) normals[i] += facing;
        });
        for (int row = 0; row <= rows; ++row) WeldRow(&points[row * stride], &normals[row * stride], columns);
        for (int i = 0; i < std::ssize(points); ++i) add(i, normals[i]);
    }
    forEachCell([&](const auto& corners, Vec3 facing) {
        uint32_t index[4];
        // Smooth cells share vertices: point i is vertex `first` + i because the points were added
        // in order. Faceted cells need four of their own, since a vertex holds one normal.
        for (int k = 0; k < 4; ++k) index[k] = smooth ? first + corners[k] : add(corners[k], facing);
        AddFace(index[0], index[1], index[2]);
        AddFace(index[0], index[2], index[3]);
    });
}

void MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(Vec2)>& pointAt) {
    std::vector<Vec3> points;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column)
            points.push_back(pointAt(Vec2(column, row) / Vec2(columns, rows)));
    }
    Grid(columns, rows, points);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    // The repeated corner collapses Quad's second triangle, which AddFace then drops.
    Quad(a, b, c, c);
}

void MeshBuilder::Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft) {
    const Vec3 facing = glm::cross(bottomRight - topLeft, bottomLeft - topRight);
    const uint32_t first = AddVertex(topLeft, facing, {0, 0});
    AddVertex(topRight, facing, {1, 0});
    AddVertex(bottomRight, facing, {1, 1});
    AddVertex(bottomLeft, facing, {0, 1});
    AddFace(first, first + 1, first + 2);
    AddFace(first, first + 2, first + 3);
}

void MeshBuilder::Box(Vec3 centre, Vec3 size) {
    for (const Vec3 outwards : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        const Vec3 upwards = outwards.y == 0 ? kUp : kForward;
        const Vec3 middle = centre + outwards * size / 2.f;
        const Vec3 right = glm::cross(outwards, upwards) * size / 2.f;
        const Vec3 up = upwards * size / 2.f;
        Quad(middle - right + up, middle + right + up, middle + right - up, middle - right - up);
    }
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides) {
    Cone(from, to, radius, radius, sides);
}

void MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Vec3 axis = Direction(to - from);
    // The helper must not be parallel to the axis: for (0, 0, 1), kForward would leave a zero
    // vector to normalise.
    const Vec3 right = glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? kForward : kRight));
    const Mat4 frame(Vec4(right, 0), Vec4(axis, 0), Vec4(glm::cross(right, axis), 0), Vec4(from, 1));
    const Vec2 foot{fromRadius, 0};
    const Vec2 head{toRadius, glm::distance(from, to)};
    // Foot and head are listed twice so that the rims between caps and side stay sharp.
    Placed(frame, [&] { Lathe({{0, 0}, foot, foot, head, head, {0, head.y}}, sides); });
}

void MeshBuilder::Sphere(Vec3 centre, float radius, int sides) {
    Ellipsoid(centre, Vec3{radius}, sides);
}

void MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii, int sides) {
    Surface(sides, std::max(3, (sides + 1) / 2), [&](Vec2 at) {
        // In floats the sine of pi is not quite 0; an exact 0 shrinks the bottom row to one point,
        // as WeldRow and AddFace expect.
        const float girth = at.y == 1 ? 0 : std::sin(at.y * kPi);
        const Vec3 around = Heading(at.x == 1 ? 0 : -360 * at.x);
        return centre + radii * (around * girth + kUp * std::cos(at.y * kPi));
    });
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Arc arc) {
    if (profile.size() < 2) return;
    std::vector<Vec3> points;
    for (const Vec2 point : profile) {
        for (int side = 0; side <= sides; ++side) {
            // The remainder turns 360 into 0, so a full turn ends exactly where it began, while an
            // arc of 0 to 90 stays open.
            const float yaw = std::fmod(Lerp(arc.from, arc.to, static_cast<float>(side) / sides), 360.f);
            points.push_back(Heading(yaw) * point.x + kUp * point.y);
        }
    }
    // The same faces either way; this only keeps the texture upright.
    if (profile.front().y < profile.back().y) std::reverse(points.begin(), points.end());
    Grid(sides, static_cast<int>(profile.size()) - 1, points);
}

void MeshBuilder::Loft(const std::vector<LoftRing>& rings, int sides) {
    if (rings.size() < 2) return;
    std::vector<Vec3> points;
    for (auto ring = rings.rbegin(); ring != rings.rend(); ++ring) {
        const Vec3 radii{ring->radii.x, 0, ring->radii.y};
        // Counting down runs left to right as seen from outside. With 10 sides the headings are 0,
        // 324, 288 and so on to 36 and 0, which closes the seam exactly.
        for (int side = sides; side >= 0; --side)
            points.push_back(ring->centre + radii * Heading(360.f * (side % sides) / sides));
    }
    Grid(sides, static_cast<int>(rings.size()) - 1, points);
}

void MeshBuilder::Rectangle(Vec3 centre, Vec2 size) {
    const Vec3 right = kRight * size.x / 2.f;
    const Vec3 ahead = kForward * size.y / 2.f;
    Quad(centre - right + ahead, centre + right + ahead, centre + right - ahead, centre - right - ahead);
}

void MeshBuilder::Disc(Vec3 centre, float radius, int sides) {
    // With no inner radius, half of the triangles collapse and are dropped. The inner vertices
    // land on `centre` itself, which the contact patches in shadows.cpp compare against.
    Ring(centre, 0, radius, sides);
}

void MeshBuilder::Ring(Vec3 centre, float innerRadius, float outerRadius, int sides, Arc arc) {
    const auto first = static_cast<uint32_t>(triangles_.vertices.size());
    for (int side = 0; side <= sides; ++side) {
        const Vec3 outwards = Heading(Lerp(arc.from, arc.to, static_cast<float>(side) / sides));
        // Outer first: counted from `first`, even vertices form the rim and odd ones the inner
        // edge, as the faces below assume.
        for (const float radius : {outerRadius, innerRadius}) {
            const Vec2 onMap = Vec2(outwards.x, -outwards.z) * radius / outerRadius;
            AddVertex(centre + outwards * radius, kUp, (onMap + 1.f) / 2.f);
        }
    }
    for (uint32_t i = first; i < first + 2 * sides; i += 2) {
        AddFace(i, i + 2, i + 3);
        AddFace(i, i + 3, i + 1);
    }
}

}  // namespace engine
