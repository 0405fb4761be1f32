#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

/// Books the end of the decided tournament, won or lost: its trophy, achievements and rewards. A tournament
/// that is already complete is not booked again.
class ChampionsCelebrate : public engine::Component {
public:
    /// Set by a title; the rating prompt reads and clears it.
    static inline bool& justBecameChampions = engine::PerRun(false);

    void OnCreate() override;
};
