#pragma once

#include <string>

#include "data/download_teams_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

/// Parses the roster a few frames into its scene, then announces it.
class TeamsData : public engine::Component {
public:
    static inline auto& OnLoadedData = engine::PerRun<engine::Event<>>();

    /// The roster's asset name.
    std::string dataFile = DownloadTeamsData::kRosterAsset;

    void OnStart() override { Run(LoadPlayers()); }

private:
    engine::Routine LoadPlayers();
};
