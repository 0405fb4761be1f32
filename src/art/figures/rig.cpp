/*
 * Builds the skeleton that all figures share, and its standing pose, once each on first use.
 * Heights in the header are measured from the ground, so each joint's offset is its own height
 * less its parent's.
 */
#include "art/figures/rig.h"

namespace art::rig {

namespace {

// Joints must be added in the order of rig::Joint, whose values serve as indices; that is why both
// arms come before either leg. A forearm sits at 1.21 - 1.51, or 0.3 below its shoulder.
engine::Skeleton MakeHuman() {
    engine::Skeleton human;
    human.Add("hips", engine::Skeleton::kNoParent, {0, kHipsY, 0});
    human.Add("chest", Hips, {0, kChestY - kHipsY, 0});
    human.Add("head", Chest, {0, kNeckY - kChestY, 0});
    const std::pair<Side, std::string> sides[] = {{kLeftSide, "left "}, {kRightSide, "right "}};
    for (const auto& [side, name] : sides) {
        human.Add(name + "arm", Chest, {side.sign * kShoulderX, kShoulderY - kChestY, 0});
        human.Add(name + "forearm", side.arm, {0, kElbowY - kShoulderY, 0});
    }
    for (const auto& [side, name] : sides) {
        human.Add(name + "thigh", Hips, {side.sign * kThighX, kThighY - kHipsY, 0});
        human.Add(name + "shin", side.thigh, {0, kKneeY - kThighY, 0});
        human.Add(name + "foot", side.shin, {0, kAnkleY - kKneeY, 0});
    }
    human.Add("prop", RightForearm, {0, kHandY - kElbowY, 0});
    return human;
}

}  // namespace

const engine::Skeleton& Human() {
    static const engine::Skeleton human = MakeHuman();
    return human;
}

const engine::Pose& Standing() {
    static const engine::Pose standing = Human().InModelSpace(Human().Rest());
    return standing;
}

}  // namespace art::rig
