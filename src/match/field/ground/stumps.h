#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "match/field/ball/ball_status.h"

class MatchReferee;

/// The loose pieces of one set of stumps.
class StumpsReset : public engine::Component {
public:
    std::vector<engine::Ref<engine::RigidBody>> stumps;

    /// Stands every piece where the scene placed it, at rest.
    void Reset();
    void Explode(const engine::RigidBody& ball);

    void OnCreate() override;

private:
    struct Pose {
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 scale;
    };

    std::vector<Pose> poses_;
};

/// Gives the batter out, once a ball, when it is triggered.
class StumpsParent : public engine::Component {
public:
    engine::Ref<MatchReferee> referee;
    engine::Ref<BallStatus> ballStatus;
    engine::Ref<StumpsReset> reset;
    /// Optional.
    engine::Ref<engine::AudioSource> sfx;

    void Trigger() override;
    void Reset();

private:
    bool hasTriggedThisBall_ = false;
};

/// A volume that a bail enters when it is dislodged.
class StumpsBowled : public engine::Component {
public:
    engine::Ref<StumpsParent> stumps;
    std::vector<engine::Ref<engine::Collider>> bails;

    void OnTriggerEnter(engine::Collider& other) override;
};

/// Shows the stump camera for a moment when the ball enters its volume.
class StumpCamSlowMo : public engine::Component {
public:
    engine::Ref<engine::Camera> slowMoCamera;
    float slowMoTime = 1;

    void Reset();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnUpdate() override;

private:
    float secondsLeft_ = 0;
};
