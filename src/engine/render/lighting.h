#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The scene's sun, sky and haze. Of several active ones the last in the tree holds. Without one, meshes are
/// lit by these defaults and there is neither sky nor haze.
class Lighting : public Component {
public:
    Vec3 towardsSun{-0.45f, 0.8f, -0.4f};
    Color sun{0.55f, 0.52f, 0.45f};
    /// Light from all round, as it falls on surfaces that face up and that face down.
    Color skyLight{0.62f, 0.66f, 0.72f};
    Color groundLight{0.46f, 0.5f, 0.42f};

    Color zenith = Color::Hex(0x2a72d8);
    Color midSky = Color::Hex(0x6db2f2);
    Color horizon = Color::Hex(0xd2eafc);
    /// Added to the sky low down on the sun's side.
    Color sunGlow = kBlack;

    /// Its alpha is how much of a surface the haze hides at `hazeDistance` and beyond.
    Color haze = Color::Hex(0xd2eafc).WithAlpha(0.5f);
    float hazeDistance = 600;

    /// Its alpha is the darkness of a shadow.
    Color shadow{0.02f, 0.07f, 0.1f, 0.42f};
    /// Directions towards lamps that each throw a fainter shadow in place of the sun's.
    std::vector<Vec3> floodlights;
};

}  // namespace engine
