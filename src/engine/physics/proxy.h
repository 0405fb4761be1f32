#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "engine/physics/volume.h"

class btCollisionShape;
class btRigidBody;

namespace engine {

/// What the physics world keeps of one running collider.
struct Proxy {
    explicit Proxy(Collider& source);
    ~Proxy();

    /// Notices where the game has put the object since physics last looked.
    void FollowObject();
    /// Puts a body's object at `share` of the way through the last step.
    void ShowPose(float share);
    /// The straight line that the last step took it along.
    Ray Path() const { return {lastCenter, Normalized(volume.center - lastCenter)}; }
    float PathLength() const { return glm::distance(lastCenter, volume.center); }
    bool Meets(const Proxy& other) const;

    Collider& collider;
    /// Null for a trigger and for a solid that only the game moves.
    RigidBody* const body;
    const bool isTrigger;
    const bool isVisitor;

    Volume volume;
    Vec3 lastCenter;
    Quat lastRotation;
    /// Since triggers were last tested.
    bool moved = true;
    /// By the game, since the solver last ran.
    bool displaced = false;
    std::vector<Proxy*> triggersEntered;

    std::unique_ptr<btCollisionShape> solverShape;
    std::unique_ptr<btRigidBody> solverBody;

private:
    void RememberShownPose();

    unsigned poseVersion_ = 0;
    Vec3 shownPosition_{0};
    Quat shownRotation_ = kUnrotated;
};

}  // namespace engine
