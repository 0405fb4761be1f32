#pragma once

#include "engine/base/math.h"

/// What the clips were made for. Scenes that keep to these get no sliding feet and no ball out of thin air.
namespace art::motion {

/// From the start of "Bowling", played at 1.12, to the release. Make the run-up this long at `runUpSpeed`.
inline constexpr float kRunUpSeconds = 1.9f;
inline constexpr float kRunUpSpeed = 7;
/// A right-armer's hand at the release, in the model's space.
inline const engine::Vec3 kReleasePoint{0.2f, 2.2f, 0.3f};
/// How far his follow-through has carried him by the time the ball reaches the batter.
inline constexpr float kFollowThrough = 2;
/// With "Running" played at 2.
inline constexpr float kRunSpeed = 8;
/// Of "WalkOff" and "RaiseBat".
inline constexpr float kWalkSpeed = 1.1f;
/// Where the right-handed striker's model stands, for his bat to rest in front of middle stump.
inline const engine::Vec3 kBatterMark{0.67f, 0, 11.9f};
/// How far towards the bowler from the mark the bat meets the ball.
inline constexpr float kContactAhead = 0.7f;

}  // namespace art::motion
