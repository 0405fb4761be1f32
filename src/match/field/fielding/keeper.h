#pragma once

#include <array>

#include "match/field/ball/ball_status.h"

/// Where the wicket-keeper takes his stance.
class KeeperStandingPosition : public engine::Component {
public:
    /// Standing back, and up to the stumps.
    std::array<engine::Ref<engine::Object>, 2> standingPositions;

    void SetPosition(bool standUpToStumps) {
        Self().SetPosition(standingPositions[standUpToStumps ? 1 : 0]->Position());
    }
};

/// Moves the keeper across into the line of a ball that has not been hit.
class KeeperFootwork : public engine::Component {
public:
    engine::Ref<engine::Object> ball;
    engine::Ref<BallStatus> ballStatus;
    float speed = 5;

    void OnUpdate() override;
};
