#pragma once

#include "engine/animation/skeleton.h"

/// The one skeleton under every figure. At rest it stands straight, arms down, facing +z.
namespace art::rig {

enum Joint : uint8_t {
    Hips,
    Chest,
    Head,
    LeftArm,
    LeftForearm,
    RightArm,
    RightForearm,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Prop,  ///< the bat or ball, at rest in the right hand
    JointCount
};

/// One half of the body.
struct Side {
    float sign;  ///< of x
    Joint arm, forearm, thigh, shin, foot;
};

inline constexpr Side kLeftSide{-1, LeftArm, LeftForearm, LeftThigh, LeftShin, LeftFoot};
inline constexpr Side kRightSide{1, RightArm, RightForearm, RightThigh, RightShin, RightFoot};

// Heights at rest. A hand is measured to the middle of its grip.
inline constexpr float kAnkleY = 0.09f, kKneeY = 0.53f, kThighY = 0.98f, kHipsY = 1.02f, kChestY = 1.18f;
inline constexpr float kHandY = 0.85f, kElbowY = 1.21f, kShoulderY = 1.51f, kNeckY = 1.62f;
inline constexpr float kShoulderX = 0.225f, kThighX = 0.1f;

/// From the middle of the handle.
inline constexpr float kBatToe = 0.84f;
inline constexpr float kBatSweetSpot = 0.6f;

const engine::Skeleton& Human();
/// `Human` at rest, in the model's space.
const engine::Pose& Standing();

}  // namespace art::rig
