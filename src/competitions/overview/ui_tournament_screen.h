#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Switches the overview's pages, and lights the knockout round that is being played.
class UITournamentScreen : public engine::Component {
public:
    engine::Ref<engine::Object> GroupTables;
    engine::Ref<engine::Object> KnockoutTables;
    engine::Ref<engine::Object> MyTeam;
    /// The optional fourth page.
    engine::Ref<engine::Object> HighScores;
    /// The quarter-finals, the semi-finals and the final; empty for a round that the tournament lacks.
    std::vector<engine::Ref<engine::Object>> knockOutGlitter;
    /// Whether the screen opens on the page of the stage being played.
    bool enableDisableEnable = true;

    /// Shows only that page, counted in the order above.
    void ToggleScreen(int screenID);

    void OnStart() override;
};
