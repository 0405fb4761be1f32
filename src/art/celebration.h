#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace art {

/// A golden cup on a plinth with a band of `sash`, standing on the parent's origin. About 2 high.
engine::Object& AddTrophy(engine::Object& parent, engine::Color sash);

/// Paper that keeps falling over the whole of a widget.
void AddConfetti(engine::Object& widget, const std::vector<engine::Color>& colors);

}  // namespace art
