#pragma once

#include "engine/physics/rigid_body.h"
#include "match/field/ball/ball_status.h"

class MatchReferee;

/// Fields a ball that nobody gets to where it stops, so that every delivery has a result.
class UnreachedBall : public engine::Component {
public:
    engine::Ref<engine::RigidBody> ball;
    engine::Ref<BallStatus> ballStatus;
    engine::Ref<MatchReferee> referee;
    /// Turns the time in play into runs, as a fielder's own speed does.
    float fielderSpeed = 3;

    void OnUpdate() override;

private:
    float secondsInPlay_ = 0;
    float secondsAtRest_ = 0;
};
