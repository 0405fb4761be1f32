/*
 * Turns rectangles painted with a brush into vertices, indices and batches. Add trims the
 * rectangle in the brush's own coordinates, then gives the remaining corners a window position, a
 * texture position and a color. Only the last batch can be extended, which keeps things in the
 * order they were added.
 */
#include "engine/ui/paint/triangle_list.h"

namespace engine {
namespace {

/// A rectangle, with room for the corner that each of two cuts can add.
struct Polygon {
    std::array<Vec2, 6> points;
    size_t count = 0;
};

Polygon Cut(const Polygon& polygon, const HalfPlane& plane) {
    Polygon kept;
    const auto keep = [&](Vec2 point) {
        if (kept.count < kept.points.size()) kept.points[kept.count++] = point;
    };
    // Walks the edges and keeps what lies where the plane's value is not negative. An edge going
    // from 3 to -1 is cut at 3 / 4 of its length. A corner exactly at 0 is kept once, as the
    // product is then 0.
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vec2 from = polygon.points[i], to = polygon.points[(i + 1) % polygon.count];
        const float before = plane.Value(from), after = plane.Value(to);
        if (before >= 0) keep(from);
        if (before * after < 0) keep(from + (to - from) * (before / (before - after)));
    }
    return kept;
}

Vec4 Premultiplied(Color color) {
    // Clamped first so that the later conversion to bytes stays in range.
    const Vec4 held = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
    return Vec4(Vec3(held), 1) * held.a;
}

std::array<uint8_t, 4> ColorAt(const Brush& brush, Vec2 point) {
    Vec4 color = Premultiplied(brush.color);
    // Mixing premultiplied colors lets a fade to clear thin out without taking on the clear end's
    // hue.
    if (brush.fade) color = Lerp(color, Premultiplied(brush.fadeTo), brush.fade->Value(point));
    const auto byte = [](float channel) { return static_cast<uint8_t>(channel * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void TriangleList::Add(const Brush& brush, const Area& area, const Area& uv, const Surface& surface) {
    // Also guards the division by the area's size below.
    if (area.IsEmpty()) return;
    Polygon polygon{{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}}, 4};
    for (const auto& cut : brush.cuts) {
        if (cut) polygon = Cut(polygon, *cut);
    }
    if (polygon.count < 3) return;

    if (batches.empty() || batches.back().surface != surface || batches.back().clip != brush.clip)
        batches.push_back({surface, brush.clip, indices.size()});
    const auto first = static_cast<uint32_t>(vertices.size());
    for (uint32_t i = 0; i < polygon.count; ++i) {
        const Vec2 point = polygon.points[i];
        // Taken from where the point lies in the uncut area, so a cut trims the picture instead of
        // squeezing it.
        vertices.push_back({brush.toWindow(point), uv.min + uv.Size() * (point - area.min) / area.Size(),
                            ColorAt(brush, point)});
        // A fan from the first corner, which works because a cut rectangle stays convex: 5 corners
        // give 0 1 2, 0 2 3 and 0 3 4.
        if (i >= 2) indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
    batches.back().indexCount = indices.size() - batches.back().firstIndex;
}

void TriangleList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

}  // namespace engine
