#pragma once

#include "engine/ui/text.h"

/// Keeps the terms of a scenario on screen, which the ordinary scoreboard knows nothing of.
class ScenarioLines : public engine::Component {
public:
    /// The scoreboard's own line. It is left alone only where it tells the truth: in a Test's plain chase.
    engine::Ref<engine::Text> toWin;
    engine::Ref<engine::Text> limits;

    void OnLateUpdate() override;
};
