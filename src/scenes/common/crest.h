#pragma once

#include "art/ui/node.h"

struct TeamInfo;

namespace scenes {

/// The side's crest; an empty slot for a side that the registry does not hold.
art::Node<engine::Image> AddCrest(engine::Object& parent, const TeamInfo& side, float size);

/// The side's shirt colour, toned down so that white words stay legible on it.
engine::Color PlateColor(const TeamInfo& side);

}  // namespace scenes
