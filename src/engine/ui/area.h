#pragma once

#include "engine/base/math.h"

namespace engine {

/// An upright rectangle, y down.
struct Area {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Grown(float by) const { return {min - by, max + by}; }
    bool operator==(const Area&) const = default;
};

/// A move, turn, scale or shear of the plane: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0};

    static Affine Moving(Vec2 offset) { return {.origin = offset}; }
    static Affine Scaling(Vec2 factors) { return {{factors.x, 0}, {0, factors.y}}; }

    Vec2 operator()(Vec2 p) const { return x * p.x + y * p.y + origin; }
    /// `inner` first.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }

    /// Not a number when the plane has been flattened.
    Vec2 Undo(Vec2 p) const {
        p -= origin;
        return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / (x.x * y.y - x.y * y.x);
    }

    /// What a rectangle of that size at the origin covers afterwards.
    Area Bounds(Vec2 size) const {
        const Vec2 across = x * size.x, down = y * size.y;
        return {origin + glm::min(across, 0.f) + glm::min(down, 0.f),
                origin + glm::max(across, 0.f) + glm::max(down, 0.f)};
    }
};

}  // namespace engine
