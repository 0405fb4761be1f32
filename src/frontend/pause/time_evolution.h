#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

struct TimeEvolution {
    /// Real seconds between the last two frames, whatever the time scale.
    static inline float& deltaTime = engine::PerRun(0.f);
};

/// Owns the time scale of a match. Time and sound run normally again once it is gone.
class TimeEvolutionManager : public engine::Component {
public:
    bool isRunning = true;
    bool playerPaused = false;

    void Pause();
    void Unpause();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
