#pragma once

#include <array>

#include "engine/render/text_3d.h"
#include "engine/scene/object.h"

class Batter;

/// The striker's figure, put back on its mark before every ball.
class BatterMove : public engine::Component {
public:
    float moveSpeed = 1;

    void Reset() { Self().SetPosition(startPosition_); }
    /// This frame's step across the crease, by the right stick.
    engine::Vec3 MoveAmount() const;

    void OnCreate() override { startPosition_ = Self().Position(); }

private:
    engine::Vec3 startPosition_{0};
};

/// A batter who walks across the ground: off it when out, or with his bat raised.
class BatterWalkOut : public engine::Component {
public:
    float speed = 0.5f;
    engine::Ref<engine::Object> walkingStartPosition;
    /// Optional. A figure with a name starts the scene active and puts itself away after a few frames.
    engine::Ref<engine::Text3D> kitName;
    engine::Ref<engine::Text3D> kitNumber;

    using Component::Trigger;
    void Trigger(const Batter& batter);

    void OnUpdate() override;

private:
    bool loadKit_ = false;
    int loadWait_ = 10;
};

/// The non-striker, who keeps out of the bowler's way.
class RunnerStandSide : public engine::Component {
public:
    /// For a bowler on the left of the wicket, and on the right.
    std::array<engine::Ref<engine::Object>, 2> leftRightPositions;

    void TriggerChangeSide(int side);
};
