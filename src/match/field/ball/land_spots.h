#pragma once

#include <deque>
#include <optional>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "match/field/ball/ball_status.h"

class MatchReferee;

/// On a piece of ground: notices the ball's bounces, marks them, and shows where the next will be.
class LandSpots : public engine::Component {
public:
    engine::Ref<MatchReferee> referee;
    engine::Ref<BallStatus> ballStatus;
    /// The pattern of a mark; optional.
    engine::Ref<engine::Object> spotObject;
    /// Optional.
    engine::Ref<engine::Object> landingZone;
    /// With `useState`, only bounces in this phase leave a mark.
    BallState state = BallState::Bowled;
    bool useState = false;
    int maxNumberOfShadowMarks = 6;

    void CreateSpot(engine::Vec3 position);
    /// Ignores drag. Nothing for a ball that has sunk too far to come up again.
    static std::optional<engine::Vec3> PredictGroundHit(const engine::RigidBody& body,
                                                        const engine::Object& ground);

    void OnCollisionEnter(engine::Collider& other) override;
    void OnUpdate() override;

private:
    std::deque<engine::Ref<engine::Object>> marks_;  ///< oldest first
};

/// The pitch is livelier than the outfield, so it is taken away once the ball has been hit.
class Pitch : public engine::Component {
public:
    engine::Ref<BallStatus> ballStatus;

    void Enable() { Self().Require<engine::Collider>().SetEnabled(true); }
    void Disable() { Self().Require<engine::Collider>().SetEnabled(false); }

    void OnUpdate() override;
};

/// Keeps its object straight below the ball.
class BallShadowFollow : public engine::Component {
public:
    engine::Ref<engine::Object> ball;

    void OnUpdate() override;
};

/// Shows a marker that belongs to the ball, such as its shadow, only while the ball itself is seen.
class ShownWithBall : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> ball;
    engine::Ref<engine::MeshRenderer> marker;

    void OnLateUpdate() override { marker->SetEnabled(ball->IsRunning()); }
};
