/*
 * Moves, turns or toggles scene objects frame by frame, through four independent components that
 * share no state.
 */
#include "match/field/camera/camera_motions.h"

#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"

void SmootherLookAt::OnStart() {
    if (auto* body = Self().Get<engine::RigidBody>()) body->freezeRotation = true;
}

void SmootherLookAt::OnLateUpdate() {
    if (!target) return;
    const engine::Quat facing = engine::LookRotation(target->Position() - Self().Position());
    // Delta times damping is the share of the remaining turn made this frame: 0.02 s at damping 6
    // gives 0.12, so the turn slows as it nears the target.
    Self().SetRotation(
        engine::Slerp(Self().Rotation(), facing, smooth ? engine::Time::Delta() * damping : 1));
}

void RotateAroundSpaceship::OnUpdate() {
    time_ += engine::Time::Delta();
    const float turn = time_ * speed;
    Self().SetPosition(otherShip->Position() +
                       engine::Vec3{std::sin(turn) * amount, relHeight, -std::cos(turn) * amount});
}

void AlwaysFaceCamera::OnUpdate() {
    if (!faceCamera)
        Self().SetRotation(engine::Euler(orFaceThisWay));
    else if (const engine::Camera* camera = engine::Camera::Main())
        Self().LookAt(camera->Self().Position());
}

void RefreshCamera::OnUpdate() {
    // OnEnable sets 3, so the fourth update switches the child off, and the fifth switches it on
    // again and disables the component.
    if (wait_ == 0) Self().Child(0).SetActive(false);
    if (wait_ == -1) {
        Self().Child(0).SetActive(true);
        SetEnabled(false);
    }
    --wait_;
}
