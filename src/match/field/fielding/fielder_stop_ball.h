#pragma once

#include "match/field/ball/ball_status.h"

class FielderRunTo;
class MatchReferee;

/// A fielder's reach: stops the ball that enters it, then catches, drops or gathers it.
class FielderStopBall : public engine::Component {
public:
    engine::Ref<engine::Object> catchPosition;
    engine::Ref<BallStatus> ballStatus;
    engine::Ref<MatchReferee> referee;
    engine::Ref<FielderRunTo> running;
    /// Seconds before he starts to run, and before he can deal with a ball after its release.
    float reactionTime = 0.7f;

    void Reset();

    void OnTriggerStay(engine::Collider& other) override;
    void OnUpdate() override;

private:
    void Gather(const engine::Object& ball);
    void Drop(const engine::Object& ball);
    void Catch(const engine::Object& ball);

    /// The ball, from the touch until it is dealt with.
    engine::Ref<engine::Object> caughtBall_;
    /// Seconds since the release.
    float fieldingTime_ = 0;
};
