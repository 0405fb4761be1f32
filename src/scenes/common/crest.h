#pragma once

#include "art/ui/node.h"

struct TeamInfo;

namespace scenes {

/// The side's crest; an empty slot for a side that the registry does not hold.
art::Node<engine::Image> AddCrest(engine::Object& parent, const TeamInfo& side, float size);

}  // namespace scenes
