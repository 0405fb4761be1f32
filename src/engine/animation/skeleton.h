#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Where a joint is relative to its parent.
struct JointPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// One entry for each joint of a skeleton.
using Pose = std::vector<JointPose>;

JointPose Between(const JointPose& from, const JointPose& to, float t);

/// A tree of named joints, parents before their children.
class Skeleton {
public:
    static constexpr int kNoParent = -1;

    /// Returns the joint's index. Throws unless the parent was added before.
    int Add(std::string name, int parent, Vec3 restPosition);
    /// Throws when there is no such joint.
    int IndexOf(std::string_view name) const;
    int ParentOf(int joint) const { return parents_.at(joint); }
    const std::string& NameOf(int joint) const { return names_.at(joint); }
    int Size() const { return static_cast<int>(names_.size()); }
    const Pose& Rest() const { return rest_; }

    /// The same pose with every joint relative to the model instead of its parent.
    Pose InModelSpace(Pose pose) const;
    /// The reverse of `InModelSpace`.
    Pose InParentSpace(Pose pose) const;

private:
    std::vector<std::string> names_;
    std::vector<int> parents_;
    Pose rest_;
};

}  // namespace engine
