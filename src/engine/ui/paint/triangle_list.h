#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/texture.h"
#include "engine/ui/area.h"

namespace engine {

/// Keeps the points for which `Value` is not negative.
struct HalfPlane {
    Vec2 normal;
    Vec2 through;

    float Value(Vec2 point) const { return glm::dot(normal, point - through); }
};

/// How rectangles given in a widget's own pixels reach the window.
struct Brush {
    Affine toWindow;
    Area clip;
    Color color;
    /// The colour turns into `fadeTo` between the two sides of `fade`, a unit apart.
    Color fadeTo;
    std::optional<HalfPlane> fade;
    std::array<std::optional<HalfPlane>, 2> cuts;
};

/// A frame's triangles, in as few batches as their order allows.
struct TriangleList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> premultiplied;
    };

    struct Surface {
        /// Null for the atlas.
        TexturePtr texture;
        /// Sampling and blending are most of a software renderer's work, so large areas go without if they
        /// can.
        bool isTextured = true;
        bool isOpaque = false;

        bool operator==(const Surface&) const = default;
    };

    struct Batch {
        Surface surface;
        Area clip;
        size_t firstIndex;
        size_t indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    void Add(const Brush& brush, const Area& area, const Area& uv, const Surface& surface);
    void Clear();
};

}  // namespace engine
