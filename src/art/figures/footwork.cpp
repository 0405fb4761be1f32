#include "art/figures/footwork.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "art/figures/clips/clip_sets.h"
#include "art/figures/motion.h"
#include "art/figures/rig.h"
#include "engine/scene/clock.h"

namespace art {

using namespace engine;

namespace {

/// The game stands the striker this far from the ball's line.
constexpr float kBallLineOffset = 0.2f;
/// Of the model's turn towards the aim; the whole of it would put his back to the bowler for a late cut.
constexpr float kShareOfTurnShown = 0.55f;

constexpr float kSecondsToFullStride = 0.12f;
constexpr float kRunningPlayedAt = 2;
/// Anything faster is someone being put back on his mark.
constexpr float kFastestRun = 30;
constexpr float kSlowestRun = 1;
/// Seconds into the run-up's clip; its last step is a short one and would mislead.
constexpr float kPaceSettledBy = 0.5f;

/// Over this frame, or 0 when it is no run. Brings `lastPosition` up to date.
float SpeedSince(Vec3& lastPosition, const Object& model) {
    const Vec3 position = model.Position();
    const float step = glm::distance(position, std::exchange(lastPosition, position)), delta = Time::Delta();
    return step > kSlowestRun * delta && step < kFastestRun * delta ? step / delta : 0;
}

Pose PoseAt(const Clip& clip, float moment) {
    Pose pose = rig::Human().Rest();
    clip.Sample(moment, pose);
    return pose;
}

/// About the line of the shoulders, so that both hands stay on the handle.
void LiftArms(Pose& pose, float degrees) {
    for (const rig::Joint arm : {rig::LeftArm, rig::RightArm})
        pose[arm].rotation = AngleAxis(-degrees, kRight) * pose[arm].rotation;
}

Vec3 SweetSpotLifted(Pose pose, float degrees) {
    LiftArms(pose, degrees);
    return SweetSpot(rig::Human().InModelSpace(std::move(pose)));
}

float LiftToReach(const Pose& contact, float height) {
    constexpr float kStepDegrees = 4, kMostDegrees = 60;
    float lift = 0;
    while (lift < kMostDegrees && SweetSpotLifted(contact, lift + kStepDegrees).y < height)
        lift += kStepDegrees;
    return lift;
}

}  // namespace

Vec3 SweetSpot(const Pose& pose) {
    return pose[rig::Prop].position - pose[rig::Prop].rotation * kUp * rig::kBatSweetSpot;
}

bool StrikerFootwork::IsInStroke() const {
    return !clips->IsPlaying("Ready") && !clips->IsPlaying("Backlift");
}

void StrikerFootwork::MeetBall() {
    if (IsInStroke()) clips->Seek(std::max(clips->Moment(), clips->Current().seconds * clips::kContactShare));
}

void StrikerFootwork::OnLateUpdate() {
    if (!IsInStroke()) stance_ = Self().WorldMatrix();
}

void StrikerFootwork::Adjust(Pose& pose) const {
    if (!IsInStroke()) return;
    const Clip& stroke = clips->Current();
    const float contact = stroke.seconds * clips::kContactShare;

    const float progress = clips->Moment() / contact;
    const Pose atContact = PoseAt(stroke, contact);
    const float lift = LiftToReach(atContact, ballHeight);
    LiftArms(pose, lift * std::min(progress, 1 - glm::smoothstep(1.f, 4.f, progress)));

    // Everything below is in the model's space, where a left-hander is a right-hander.
    const Mat4 stance = glm::inverse(Self().WorldMatrix()) * stance_;
    const JointPose from{stance[3], glm::quat_cast(glm::mat3(stance))};
    const Quat turned = Slerp(from.rotation, kUnrotated, kShareOfTurnShown);
    const Vec3 ball = from.rotation * Vec3{-motion::kContactAhead, 0, kBallLineOffset};
    const Vec3 bat = turned * SweetSpotLifted(atContact, lift);
    const JointPose root = Between(from, {Flat(ball - bat), turned}, progress);

    JointPose& hips = pose[rig::Hips];
    hips = {root.position + root.rotation * hips.position, root.rotation * hips.rotation};
}

void BowlerFootwork::OnLateUpdate() {
    const float speed = SpeedSince(lastPosition_, Self());
    if (speed > 0 && clips->IsPlaying("Bowling") && clips->Moment() < kPaceSettledBy)
        pace_ = speed / motion::kRunUpSpeed;
}

void BowlerFootwork::Adjust(Pose& pose) const {
    if (!clips->IsPlaying("Bowling")) return;
    const auto mismatch = [this](const clips::RunUp& runUp) { return std::abs(runUp.pace - pace_); };
    pose = PoseAt(clips->Clips().Named(std::ranges::min(clips::kRunUps, {}, mismatch).clip), clips->Moment());
}

void FielderFootwork::OnLateUpdate() {
    const float delta = Time::Delta();
    const Vec3 from = lastPosition_;
    const float speed = SpeedSince(lastPosition_, Self());
    if (speed > 0) isSideways_ = std::abs(glm::dot(Normalized(lastPosition_ - from), Self().Right())) > 0.8f;
    distanceRun_ += speed * delta;
    running_ = Clamp01(running_ + (speed > 0 ? delta : -delta) / kSecondsToFullStride);
}

void FielderFootwork::Adjust(Pose& pose) const {
    const ClipSet& set = clips->Clips();
    const bool isToldToRun = clips->IsPlaying("Running");
    if (isToldToRun) pose = PoseAt(set.Named("Waiting"), 0);
    if (running_ == 0) return;

    const Clip& run = set.Named(isSideways_ ? "Shuffle" : "Running");
    const Pose stride = PoseAt(run, run.MomentAfter(distanceRun_ / motion::kRunSpeed * kRunningPlayedAt));
    // One who cheers as he runs keeps his arms to himself.
    const bool armsToo = isToldToRun || clips->IsPlaying("Waiting");
    for (int joint = 0; joint < rig::JointCount; ++joint) {
        const bool isArm = joint >= rig::LeftArm && joint <= rig::RightForearm;
        if (armsToo || !isArm) pose[joint] = Between(pose[joint], stride[joint], running_);
    }
}

}  // namespace art
