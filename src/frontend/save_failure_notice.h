#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"

/// Tells the player when something could not be saved. The match saves after every ball, so it does not
/// repeat itself each time.
class SaveFailureNotice : public engine::Component {
public:
    std::function<void(std::string)> show;

    void OnCreate() override;

private:
    static constexpr double kQuietSeconds = 60;

    void Tell();

    std::optional<double> lastTold_;
};
