#pragma once

#include "art/ui/node.h"
#include "competitions/scenarios/ui_starred_match_details.h"

namespace scenes {

/// Three empty stars under three gold ones, which it returns for `LightStars`.
std::vector<engine::Ref<engine::Image>> AddStarSlots(engine::Object& parent, float size);

/// A column of the stars earned and the three goals.
art::Node<> AddGoalList(engine::Object& parent, UI_StarredMatchDetails& details);
/// The same in one line, for `Set` to fill.
art::Node<UI_StarredMatchDetails> AddGoalStrip(engine::Object& parent, float starSize);

/// What it takes to win and what would lose, as a column.
art::Node<> AddTerms(engine::Object& parent, UI_StarredMatchDetails& details);

/// The strip for the result screen. It waits for the match to be judged, then lights its stars one by one.
void AddJudgedGoals(engine::Object& parent);

}  // namespace scenes
