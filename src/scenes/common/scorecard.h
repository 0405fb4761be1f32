#pragma once

#include "art/ui/node.h"
#include "match/hud/scorecard_list_batting.h"

namespace scenes {

/// The batting card as a scrolling list that fills its room.
art::Node<ScorecardListBatting> AddScorecard(engine::Object& parent);

}  // namespace scenes
