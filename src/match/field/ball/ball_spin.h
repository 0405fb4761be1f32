#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

/// What a delivery does in the air and off the pitch, and the trail it leaves.
class BallSpin : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> trail;

    float spin = 0;
    float swing = 0;
    /// Also set by the bat: a struck ball neither swings nor turns.
    bool hasBounced = false;

    void Reset(float newSpin, float newSwing);
    /// The kick off the pitch, once a delivery.
    void Spin();

    void Sparks(float trailSeconds);
    void Sparks(float trailSeconds, const engine::Material& material);
    void DisableSparks() { trail->SetEnabled(false); }

    void OnCreate() override { body_ = Self().Require<engine::RigidBody>(); }
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::RigidBody> body_;
};

/// Gives the ball the colour of the match's ball type.
class ChangeBallColour : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> mesh;
    std::vector<engine::Material> ballColours;

    /// An index that has no colour leaves the ball as it is.
    void Change(int colorIndex);
};

/// Switches every mesh of the ball on or off; it stays where it is and keeps moving.
void ShowBall(engine::Object& ball, bool shown);
