#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "frontend/pause/time_evolution.h"

/// A pause button or a resume button. Wire a widget's click to `ButtonPressed`.
class Puse : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    /// For a pause button the pause menu; for a resume button the pause buttons to bring back.
    Objects menuButton;
    Objects hideThese;
    Objects showThese;
    bool isResumeButton = false;
    std::string activatedByButton = "Pause";
    engine::Ref<TimeEvolutionManager> time;

    void ButtonPressed();

    void Trigger() override { ButtonPressed(); }
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void PauseGame();
    void ResumeGame();

    long shownOnFrame_ = -1;
};
