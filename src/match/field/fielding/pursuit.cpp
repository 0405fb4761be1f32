/*
 * Works out who goes after the ball, where to run and which field comes next, without keeping any
 * state between calls.
 */
#include "match/field/fielding/pursuit.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"

namespace pursuit {

using engine::Vec3;

std::vector<int> RecordHolders(std::span<const float> costs) {
    std::vector<int> holders;
    // Costs of 10000 or more are never picked. Costs 40, 55, 30, 35, 25 give positions 4, 2, 0, as
    // each new best goes to the front.
    float best = 10000;
    for (size_t i = 0; i < costs.size(); ++i) {
        if (costs[i] >= best) continue;
        best = costs[i];
        holders.insert(holders.begin(), static_cast<int>(i));
    }
    return holders;
}

Vec3 RollToPoint(Vec3 ball, Vec3 velocity, float seconds, float fieldRadius) {
    // Stepping from the middle by at most the radius does the clamping: with radius 70, a point 90
    // out comes back to 70 in the same direction.
    return engine::MoveTowards(Vec3{0}, engine::Flat(ball + velocity * seconds), fieldRadius);
}

std::optional<Interception> Intercept(Vec3 fielder, float runSpeed, Vec3 ball, Vec3 ballVelocity) {
    const Vec3 toBall = engine::Normalized(ball - fielder);
    const Vec3 along = glm::dot(ballVelocity, toBall) * toBall;
    const Vec3 across = ballVelocity - along;
    // What is left after matching the ball's sideways speed: a runner at 5 with the ball crossing
    // at 3 has 25 - 9 = 16, so he closes in at 4.
    const float spare = runSpeed * runSpeed - engine::LengthSquared(across);
    if (spare < 0) return std::nullopt;

    const float closing = std::sqrt(spare);
    const Vec3 run = toBall * closing + across;
    const float seconds = glm::distance(fielder, ball) / (closing - glm::length(along));
    return Interception{run, fielder + run * seconds};
}

std::optional<int> DrawSetup(int current, int count) {
    // With one set-up only 0 can be drawn, with two only 1. If that is already the current one,
    // the loop below would never end.
    const bool onlyCurrentIsLeft = count <= 2 && current == count - 1;
    if (count == 0 || onlyCurrentIsLeft) return std::nullopt;

    int candidate = current;
    while (candidate == current)
        candidate = std::min(static_cast<int>(engine::Random().Value() * count + 1), count - 1);
    return candidate;
}

}  // namespace pursuit
