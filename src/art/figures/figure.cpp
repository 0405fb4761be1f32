/*
 * Draws one person on demand. The before-draw event calls Show, which adds the joints the first
 * time, dresses him again if his kit or id has changed, chooses a mesh for the view and then
 * places every joint. The pose runs from the clip player through the optional adjuster into the
 * model's space.
 */
#include "art/figures/figure.h"

#include <cmath>

#include "art/figures/rig.h"
#include "engine/render/before_draw.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/render/text_3d.h"

namespace art {

using namespace engine;

namespace {

/// How much of the world, top to bottom, the view may take in before a figure in it gets his far form.
constexpr float kNearViewHeight = 22;
constexpr float kNearViewHeightOnHigh = 40;

void Place(Object& object, const JointPose& pose) {
    object.SetLocalPosition(pose.position);
    object.SetLocalRotation(pose.rotation);
}

}  // namespace

void Figure::OnCreate() {
    onBeforeDraw.Subscribe(*this, &Figure::Show);
}

// The adjuster has to come before InModelSpace, because it works on joints relative to their
// parents.
Pose Figure::CurrentPose() const {
    Pose pose = clips->Sample();
    if (adjuster) adjuster->Adjust(pose);
    return rig::Human().InModelSpace(std::move(pose));
}

void Figure::Show() {
    if (!IsRunning()) return;
    if (body->Joints().empty()) AddJoints();
    // worn_ starts empty, so the first draw always dresses him.
    if (worn_ != std::pair(kit, playerId)) Dress();

    const Detail detail = DetailSeen();
    body->mesh = BodyMesh(outfit, detail, kit.isWomens);
    shirt->SetActive(detail == Detail::Near);

    const Pose pose = CurrentPose();
    for (size_t joint = 0; joint < pose.size(); ++joint) Place(*body->Joints()[joint].object, pose[joint]);
    Place(*shirt, pose[rig::Chest]);
}

void Figure::AddJoints() {
    std::vector<Object*> joints;
    // Every joint is a direct child of the model, in the order of rig::Joint, since Show copies
    // model-space poses onto them by index.
    for (int joint = 0; joint < rig::JointCount; ++joint)
        joints.push_back(&Self().AddChild(rig::Human().NameOf(joint), rig::Standing()[joint].position));
    body->Bind(joints);
}

void Figure::Dress() {
    worn_ = {kit, playerId};
    body->palette = BodyPalette(outfit, kit, playerId);
    kitName->color = kitNumber->color = kit.lettering;
}

Detail Figure::DetailSeen() const {
    const Camera* camera = Camera::Main();
    if (!camera || outfit == Outfit::Batter) return Detail::Near;
    const float distance = glm::distance(camera->Self().Position(), Self().Position());
    // A 60 degree view from 30 away takes in 2 * 30 * tan(30), about 34.6: too much for the limit
    // of 22, but within the 40 of high quality.
    const float viewHeight = 2 * distance * std::tan(camera->fieldOfView / 2 / kDegrees);
    const float limit = Quality::Level() >= Quality::kHigh ? kNearViewHeightOnHigh : kNearViewHeight;
    return viewHeight < limit ? Detail::Near : Detail::Far;
}

}  // namespace art
