#pragma once

#include "engine/ui/text.h"
#include "platform/games_service.h"

/// Shows the value of one leaderboard entry.
class BatterScoreCircle : public engine::Component {
public:
    engine::Ref<engine::Text> score;

    void Set(const platform::Score& entry) { score->text = std::to_string(entry.value); }
};
