#pragma once

#include <span>
#include <string>

#include "data/text_asset.h"
#include "engine/base/color.h"
#include "engine/scene/scene.h"

struct League;

namespace scenes {

/// Followed by the series' id.
inline constexpr char kSeriesScenePrefix[] = "SOverview_";

/// A series that ships with the game. Its title and logo are those of the league of the same name.
struct ShippedSeries {
    std::string id;
    std::string dataAsset;
    std::string blurb;
    engine::Color color;
    /// Whether its screen has the series-complete panel.
    bool endsInTrophy = false;

    const League& TitleLeague() const;
};

std::span<const ShippedSeries> AllSeries();

/// The choice of a series.
void BuildScenarios(engine::Scene& scene);
void BuildSeriesOverview(engine::Scene& scene);

}  // namespace scenes
