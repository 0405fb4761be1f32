/*
 * Holds a collider's simulated pose apart from the pose its object shows, and carries changes both
 * ways. The last shown pose is remembered with its version, so a later difference means that the
 * game moved the object and not that physics drew it.
 */
#include "engine/physics/proxy.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/scene/object.h"

namespace engine {

Proxy::Proxy(Collider& source)
    : collider(source),
      body(source.isTrigger ? nullptr : source.Body()),
      isTrigger(source.isTrigger),
      isVisitor(body || source.visitsTriggers),
      volume(Volume::Of(source)) {
    RememberShownPose();
    // A body turns about its object's position, so the collider's offset is dropped and only the
    // scaled shape is kept.
    if (body) volume = {volume.shape, shownPosition_, shownRotation_};
    lastCenter = volume.center;
    lastRotation = volume.rotation;
}

Proxy::~Proxy() = default;

void Proxy::RememberShownPose() {
    const Object& object = collider.Self();
    poseVersion_ = object.PoseVersion();
    shownPosition_ = object.Position();
    shownRotation_ = object.Rotation();
}

void Proxy::FollowObject() {
    const Object& object = collider.Self();
    if (object.PoseVersion() == poseVersion_) return;
    moved = displaced = true;
    if (!body) {
        volume = Volume::Of(collider);
        // No path leads to the new place, so an object put elsewhere does not sweep the triggers
        // in between.
        lastCenter = volume.center;
        poseVersion_ = object.PoseVersion();
        return;
    }
    // Position and rotation count apart: turning a body must not pull it back to where it was last drawn.
    if (object.Position() != shownPosition_) volume.center = lastCenter = object.Position();
    if (object.Rotation() != shownRotation_)
        volume.rotation = lastRotation = glm::normalize(object.Rotation());
    RememberShownPose();
}

void Proxy::ShowPose(float share) {
    // At rest the pose is copied, not blended, so rounding cannot make it differ and the object is
    // left untouched. Halfway from height 1 to 2 it shows 1.5.
    const bool exact = share >= 1 || (lastCenter == volume.center && lastRotation == volume.rotation);
    const Vec3 position = exact ? volume.center : Lerp(lastCenter, volume.center, share);
    const Quat rotation = exact ? volume.rotation : Slerp(lastRotation, volume.rotation, share);
    if (position == shownPosition_ && rotation == shownRotation_) return;
    collider.Self().SetPosition(position);
    collider.Self().SetRotation(rotation);
    RememberShownPose();
}

bool Proxy::Meets(const Proxy& other) const {
    return (collider.layer & other.collider.meets) && (other.collider.layer & collider.meets) &&
           &collider.Self() != &other.collider.Self();
}

}  // namespace engine
