#pragma once

#include <array>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace art {

enum class Venue {
    Bowl,      ///< a white modern bowl by day
    Pavilion,  ///< an old ground among trees, in the evening
    Arena,     ///< under floodlights
};

/// One whole ground around the origin, with its sky and light, laid out by ground_plan.h. It is only a
/// picture: it has no colliders.
engine::Object& AddStadium(engine::Object& parent, Venue venue);

/// Every stadium, of which one is drawn by lot whenever the scene starts.
engine::Object& AddStadiums(engine::Object& parent);

/// The screen behind the striker (`end` 1) or the bowler (-1), which `AddStadium` leaves out because a six
/// can crack it. Its object stands at the middle of the screen and carries the `MeshRenderer`.
engine::Object& AddSightScreen(engine::Object& parent, int end);
/// Intact, then cracked.
std::array<engine::Material, 2> SightScreenMaterials();

}  // namespace art
