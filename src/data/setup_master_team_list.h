#pragma once

#include <memory>

#include "data/league.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"

/// Builds the team registry when the roster is first announced.
class SetupMasterTeamList : public engine::Component {
public:
    static inline bool& isSetup = engine::PerRun(false);

    /// The game's own leagues when left empty.
    std::shared_ptr<MasterTeamList> masterList;

    void OnEnable() override;
    void OnDisable() override;

    /// Loads and files every team of `leagues` (the game's own when null), unless that is done already.
    static void SetupMasterList(std::shared_ptr<MasterTeamList> leagues);
};
