#pragma once

#include "art/ui/node.h"
#include "frontend/widgets/set_player_stats_card.h"

namespace scenes {

enum class CardFace { Batting, Bowling, Both };

/// A panel, about 380 wide, with a cricketer's name, number and ratings. It is as high as its content.
art::Node<SetPlayerStatsCard> AddStatsCard(engine::Object& parent, CardFace face);

}  // namespace scenes
