#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object.h"

/// Shows one of its stadiums, drawn by lot each time the scene starts.
class SwitchStadiums : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> stadiums;

    void OnStart() override;
};

struct ScoreboardMaterial {
    engine::Material material;
    /// Empty marks the default.
    std::string tournamentName;
};

/// Puts the artwork of the tournament being played on its object's mesh.
class SetScoreboardImage : public engine::Component {
public:
    std::vector<ScoreboardMaterial> scoreboardMaterials;

    void OnEnable() override;
};
