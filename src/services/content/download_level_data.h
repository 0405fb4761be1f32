#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/server_settings.h"

/// Replaces the profile's level thresholds with the server's or, failing that, the built-in ones.
class DownloadLevelData : public engine::Component {
public:
    std::string url = ServerSettings::ContentURL("/temp/leveling.csv");
    /// The built-in table's asset name.
    std::string dataFile = "data/leveling.csv";

    void OnCreate() override;

private:
    engine::Routine GetTextFromWWW();
};
