#pragma once

#include "engine/base/event.h"
#include "engine/base/per_run.h"

namespace engine {

/// Raised before each frame is drawn, and never in a run without a window: the place for work that only the
/// eye needs, such as posing joints. Listeners must change nothing that the game reads.
inline auto& onBeforeDraw = PerRun<Event<>>();

}  // namespace engine
