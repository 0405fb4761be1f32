#pragma once

#include "engine/ui/button.h"

namespace engine {

/// Gives the widgets first pick of this frame's input. Called once a frame, before any component runs.
void RouteInputToWidgets();

/// The button the pointer went down on and still holds, if any.
Button* HeldButton();

}  // namespace engine
