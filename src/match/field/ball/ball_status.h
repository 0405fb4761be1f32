#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

inline constexpr std::string_view kBallTag = "Ball";

inline bool IsBall(const engine::Collider& collider) {
    return collider.Self().tag == kBallTag;
}

/// The phase of the live ball, shared by everything on the field.
class BallStatus : public engine::Component {
public:
    enum class BallState { PreBowling, Bowling, Bowled, Hit, HitBounced, Byes, Dead };

    BallState state = BallState::PreBowling;

    /// Off the bat, in the air or along the ground.
    bool IsStruck() const { return state == BallState::Hit || state == BallState::HitBounced; }
    /// Past the batter one way or another, so the fielders go after it.
    bool IsLoose() const { return IsStruck() || state == BallState::Byes; }
    bool IsInPlay() const { return IsLoose() || state == BallState::Bowled; }
};

using BallState = BallStatus::BallState;
