#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace art {

/// The palette of a figure's mesh. Beards and long sleeves are painted on or left the colour of the skin, so
/// one mesh makes many people.
enum class Paint {
    White,
    Shirt,
    Trousers,
    Trim,
    Skin,
    Hair,
    Beard,
    Lips,
    Sleeve,
    Headgear,
    Pads,
    Shoes,
    Willow,
    Dark,
    Steel,
    Count
};

/// A skin over level rings, rounded in its shading and coloured facet by facet.
struct Shell {
    struct Ring {
        float y, halfWidth, halfDepth;
        float z = 0;
        /// How much the ring follows `other` instead of `joint`.
        float blend = 0;
        float x = 0;
    };
    /// `band` lies between ring `band` and the next. `face` counts facets from the front (0) round either
    /// side. Nothing leaves a hole.
    using Painter = std::function<std::optional<Paint>(int band, int face)>;

    std::vector<Ring> rings;  ///< bottom to top
    int sides = 8;
    uint8_t joint = 0;
    uint8_t other = 0;
    float x = 0;
    /// 1 is an ellipse; lower is more like a box.
    float roundness = 1;

    void AddTo(engine::MeshBuilder& mesh, const Painter& painter) const;
    void AddTo(engine::MeshBuilder& mesh, Paint paint) const;
    /// One paint for each band.
    void AddBandsTo(engine::MeshBuilder& mesh, const std::vector<Paint>& bands) const;

private:
    engine::Vec3 PointAt(int ring, int corner) const;
    engine::Vec3 NormalAt(int ring, int corner) const;
    void AddStrip(engine::MeshBuilder& mesh, int band, int firstCorner, int faces) const;
};

}  // namespace art
