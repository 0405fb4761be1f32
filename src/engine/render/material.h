#pragma once

#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace engine {

enum class Blend {
    Opaque,
    /// Opaque where alpha is above a half, absent elsewhere.
    Cutout,
    Transparent,
    Additive,
};

/// How a surface looks: `color` times the vertex colour times the texture. A plain value; copy it freely.
struct Material {
    Color color;
    TexturePtr texture;
    Blend blend = Blend::Opaque;
    /// Shaded by the scene's `Lighting`.
    bool lit = true;
    bool doubleSided = false;
    /// Fades into the haze with distance.
    bool fogged = true;
    /// Shows through whatever stands in front of it. For blended materials.
    bool onTop = false;
    /// Blended surfaces are drawn by rising order, and within one order from far to near. Markings on the
    /// grass are negative.
    int order = 0;

    /// Unlit and transparent, as markers and trails are.
    static Material Overlay(Color color, TexturePtr texture = nullptr) {
        return {color, std::move(texture), Blend::Transparent, false, true, false};
    }

    bool IsBlended() const { return blend == Blend::Transparent || blend == Blend::Additive; }
    bool operator==(const Material&) const = default;
};

}  // namespace engine
