#pragma once

#include <map>
#include <memory>

#include "data/league.h"
#include "engine/base/per_run.h"

/// The registry of authored teams, built once per run.
class MasterList {
public:
    /// Null until the registry is built.
    static inline auto& masterList = engine::PerRun<std::shared_ptr<MasterTeamList>>();
    static inline auto& teamDatabase = engine::PerRun<std::map<int, std::shared_ptr<Team>>>();

    /// Null when no team has that id.
    static std::shared_ptr<Team> GetTeam(int id);
};

/// Parses the roster and builds the registry at once, for code that runs without the start scene.
void LoadGameData();
