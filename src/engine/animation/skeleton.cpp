/*
 * Stores a joint tree in parallel arrays and converts poses between parent space and model space.
 * `Add` accepts only a parent that is already there, so a parent's index is lower than its
 * child's. Both conversions overwrite the pose in place and depend on that order.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

namespace engine {

JointPose Between(const JointPose& from, const JointPose& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
}

int Skeleton::Add(std::string name, int parent, Vec3 restPosition) {
    if (parent < kNoParent || parent >= Size())
        throw std::invalid_argument("Joint " + name + " has no parent");
    names_.push_back(std::move(name));
    parents_.push_back(parent);
    rest_.push_back({restPosition});
    return Size() - 1;
}

int Skeleton::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    if (found == names_.end()) throw std::invalid_argument("No joint is named " + std::string(name));
    return static_cast<int>(found - names_.begin());
}

Pose Skeleton::InModelSpace(Pose pose) const {
    // Upwards, so the parent is already in model space when its child needs it. An unrotated
    // parent at (1, 0, 0) moves a child at (0, 2, 0) to (1, 2, 0).
    for (int joint = 0; joint < Size(); ++joint) {
        if (parents_[joint] == kNoParent) continue;
        const JointPose& parent = pose[parents_[joint]];
        pose[joint] = {parent.position + parent.rotation * pose[joint].position,
                       parent.rotation * pose[joint].rotation};
    }
    return pose;
}

Pose Skeleton::InParentSpace(Pose pose) const {
    // Downwards, so a parent is still in model space while its children are converted.
    for (int joint = Size() - 1; joint >= 0; --joint) {
        if (parents_[joint] == kNoParent) continue;
        const JointPose& parent = pose[parents_[joint]];
        // The conjugate undoes a rotation only when the quaternion has unit length.
        const Quat undo = glm::conjugate(parent.rotation);
        pose[joint] = {undo * (pose[joint].position - parent.position), undo * pose[joint].rotation};
    }
    return pose;
}

}  // namespace engine
