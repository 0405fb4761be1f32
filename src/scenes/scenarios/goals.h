#pragma once

#include "art/ui/node.h"
#include "competitions/scenarios/ui_starred_match_details.h"

namespace scenes {

/// Three empty stars under three gold ones, which it returns for `LightStars`.
std::vector<engine::Ref<engine::Image>> AddStarSlots(engine::Object& parent, float size);

/// A column that holds a heading with the stars earned, then the three goals.
art::Node<> AddGoalList(engine::Object& parent, UI_StarredMatchDetails& details);

/// Where the match stands, and its goals, for the screens that a scenario is played through. Fill it with
/// `Set`.
art::Node<UI_StarredMatchDetails> AddScenarioBrief(engine::Object& parent);

}  // namespace scenes
