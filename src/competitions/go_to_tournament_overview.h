#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

class WatchCrossPromo;

/// Returns, by way of the loading scene, to the overview of the competition being played.
class GoToTournamentOverview : public engine::Component {
public:
    /// Optional. When it has an offer, the first press shows that instead.
    engine::Ref<WatchCrossPromo> crossPromo;
    /// Forces the shared overview scene, and keeps the chosen league's name for it.
    bool gotoGenericOverview = false;

    /// Nothing when no competition is being played.
    std::optional<std::string> OverviewScene() const;

    void Trigger() override;
    void OnEnable() override;
    void OnStart() override;

private:
    bool hasWatchedCrossPromo_ = false;
};
