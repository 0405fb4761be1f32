#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

/// The captain's arithmetic: who goes after the ball, and where they can meet it.
namespace pursuit {

/// The positions in `costs` that beat every earlier one, the best first.
std::vector<int> RecordHolders(std::span<const float> costs);

/// Where the ball will be over the ground after `seconds`, kept within `fieldRadius` of the middle.
engine::Vec3 RollToPoint(engine::Vec3 ball, engine::Vec3 velocity, float seconds, float fieldRadius);

struct Interception {
    engine::Vec3 runVelocity;
    engine::Vec3 meetingPoint;
};

/// The run that keeps pace with the ball sideways and spends the rest on closing in; nothing when the ball
/// crosses faster than the fielder can run.
std::optional<Interception> Intercept(engine::Vec3 fielder, float runSpeed, engine::Vec3 ball,
                                      engine::Vec3 ballVelocity);

/// A set-up to follow `current`, never the opening one; nothing when there is no other to draw.
std::optional<int> DrawSetup(int current, int count);

}  // namespace pursuit
