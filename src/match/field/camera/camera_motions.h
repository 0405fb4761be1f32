#pragma once

#include "engine/scene/object.h"

/// Turns its object towards a target.
class SmootherLookAt : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float damping = 6;
    bool smooth = true;

    void OnStart() override;
    void OnLateUpdate() override;
};

/// Circles its object around another.
class RotateAroundSpaceship : public engine::Component {
public:
    engine::Ref<engine::Object> otherShip;
    /// The radius.
    float amount = 5000;
    /// In radians per second.
    float speed = 1;
    float relHeight = 100;

    void OnUpdate() override;

private:
    float time_ = 0;
};

/// Keeps its object turned to the main camera, or at fixed angles.
class AlwaysFaceCamera : public engine::Component {
public:
    bool faceCamera = true;
    engine::Vec3 orFaceThisWay{30, 0, 0};

    void OnUpdate() override;
};

/// Switches its first child off and on again a few frames after it is enabled.
class RefreshCamera : public engine::Component {
public:
    void OnEnable() override { wait_ = 3; }
    void OnUpdate() override;

private:
    int wait_ = 0;
};
