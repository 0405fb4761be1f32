#pragma once

#include "art/stadium/site.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace art {

enum class Mowing { Chequers, Stripes, Rings };

struct Turf {
    engine::Color color;
    Mowing mowing;
    /// Tints the grass at a point, for the shade of stands and the pools of floodlights.
    engine::Color (*light)(engine::Vec3 at);
};

/// The outfield, the rope, and the sponsors' boards around it.
void BuildOutfield(Site& site, const Turf& turf);
/// The fine grain that the site's `grass` is drawn with.
const engine::TexturePtr& GrassTexture();

/// The pitch and the white markings, which are the same at every ground.
void AddPitch(engine::Object& stadium);

}  // namespace art
