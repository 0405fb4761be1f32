#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/render/material.h"
#include "match/field/ball/ball_status.h"

class MatchReferee;

/// Something at the edge of the field, where a ball in play ends.
class Boundary : public engine::Component {
public:
    engine::Ref<MatchReferee> referee;
    engine::Ref<BallStatus> ballStatus;
    /// Optional.
    engine::Ref<engine::AudioSource> crowdNoise;

protected:
    /// Six on the full, four after a bounce, six extras for a delivery that nothing touched, and a dot for
    /// one that the batter had already let by.
    void ScoreBall();
};

/// A solid boundary, such as the boards.
class BoundaryHit : public Boundary {
public:
    bool checkTriggerExitToo = false;

    void HitBoundary();

    void OnCollisionEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// The volume over the field, which the ball leaves as it crosses the rope.
class AirBoundary : public Boundary {
public:
    void OnTriggerExit(engine::Collider& other) override;
};

/// The screen behind the bowler's arm, which cracks when it is hit.
class CrackSideScreen : public Boundary {
public:
    std::array<engine::Material, 2> normalAndCrackedMaterial;

    void OnCollisionEnter(engine::Collider& other) override;
};

/// Behind the batter: a ball that gets here unhit can no longer be played or called wide.
class Byes : public engine::Component {
public:
    engine::Ref<BallStatus> ballStatus;

    void OnTriggerEnter(engine::Collider& other) override;
};

class Wides : public engine::Component {
public:
    engine::Ref<BallStatus> ballStatus;
    engine::Ref<MatchReferee> referee;

    void OnTriggerEnter(engine::Collider& other) override;
};

/// Mirrors the wide zones beneath it for a left-armer.
class WideSwapSides : public engine::Component {
public:
    void SwapWides(bool rightArm) { Self().SetLocalScale({rightArm ? 1 : -1, 1, 1}); }
};

/// A backstop: the ball that strikes it is bowled again.
class StopBall : public engine::Component {
public:
    engine::Ref<MatchReferee> referee;

    void OnCollisionEnter(engine::Collider& other) override;
};

/// Stops a fielder who runs out of its volume.
class StopFielderBoundary : public engine::Component {
public:
    void OnTriggerExit(engine::Collider& other) override;
};
