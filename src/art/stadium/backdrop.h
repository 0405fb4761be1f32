#pragma once

#include "art/stadium/stadium.h"
#include "engine/scene/scene.h"

namespace art {

/// A stadium and a camera that drifts round it, for menus to stand on. The drift carries on unbroken from one
/// scene to the next. Returns the camera's object.
engine::Object& StadiumBackdrop(engine::Scene& scene, Venue venue = Venue::Arena);

}  // namespace art
