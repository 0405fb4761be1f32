/*
 * Works out the joints of a posture. Solve first places the trunk in the model's space, then sets
 * each foot and bends the leg to meet it, and either swings the arms by their angles or bends them
 * to reach a bat held in both hands. Joints are filled in from parent to child, because Attach
 * reads the parent's finished place and rotation. Only at the end is the pose made relative to the
 * parents.
 */
#include "art/figures/clips/posture.h"

#include <glm/gtc/quaternion.hpp>

namespace art {

using namespace engine;
using namespace rig;

namespace {

constexpr float kBallOfFoot = 0.18f;  ///< ahead of the ankle
constexpr float kHandsApart = 0.11f;
// A little short of the whole arm, so the elbows keep some bend when the bat is drawn in.
constexpr float kArmReach = (kShoulderY - kHandY) * 0.985f;

/// Two bones that hang down at rest and share a hinge.
struct Limb {
    // `upper` must already be placed when Reach is called; `lower` is placed by it.
    Joint upper, lower;
    float upperLength, lowerLength;
    float foldsTowardsZ;  ///< the side of the knee or elbow at rest
};

/// `pose` is in the model's space throughout; this puts a joint where its parent holds it.
void Attach(Pose& pose, Joint joint) {
    // Sets the position only. The parent's position and rotation must be final by now, since later
    // changes to them don't carry over.
    const JointPose& parent = pose[Human().ParentOf(joint)];
    pose[joint].position = parent.position + parent.rotation * Human().Rest()[joint].position;
}

// Turns a bone that hangs along -y to lie along `direction`, with its x axis on `hinge`. Both must
// be unit vectors at right angles, or the matrix is no rotation.
Quat BoneAlong(Vec3 direction, Vec3 hinge) {
    return glm::quat_cast(glm::mat3(hinge, -direction, glm::cross(direction, hinge)));
}

/// Bends the limb so that it ends on `target`, or points at it, with the hinge towards `pole`.
void Reach(Pose& pose, const Limb& limb, Vec3 target, Vec3 pole) {
    const Vec3 root = pose[limb.upper].position;
    const Vec3 line = Normalized(target - root);
    const float a = limb.upperLength, b = limb.lowerLength;
    // The lower limit keeps the division below away from zero, and the upper one keeps the limb
    // from locking straight.
    const float span = glm::clamp(glm::distance(root, target), 0.1f, (a + b) * 0.999f);
    // The law of cosines gives how far along the line the middle joint lies. Bones of 0.4 and a
    // span of 0.64 put it 0.32 along and 0.24 out to the side.
    const float along = (a * a - b * b + span * span) / (2 * span);
    // Only the part of `pole` square to the line counts, so a pole along the line would leave no
    // direction to bend in.
    const Vec3 outwards = Normalized(pole - line * glm::dot(pole, line));
    const Vec3 middle = root + line * along + outwards * std::sqrt(std::max(0.f, a * a - along * along));
    const Vec3 hinge = glm::cross(outwards, line) * limb.foldsTowardsZ;
    pose[limb.upper].rotation = BoneAlong(Normalized(middle - root), hinge);
    // Aims at the end of the clamped span and not at `target`, so a target out of reach is pointed
    // at without stretching the bones.
    pose[limb.lower].rotation = BoneAlong(Normalized(root + line * span - middle), hinge);
    Attach(pose, limb.lower);
}

void PlaceLeg(Pose& pose, const Side& side, const Posture::Foot& foot) {
    const Quat heading = AngleAxis(foot.yaw, kUp);
    // Raising the heel carries the ankle up and over the ball of the foot, which stays put. A
    // negative heel leaves the ankle where it is and only tips the toes up.
    const Vec3 overBall = AngleAxis(std::max(foot.heel, 0.f), kRight) * Vec3{0, kAnkleY, -kBallOfFoot};
    const Vec3 ankle = foot.at + heading * (kForward * kBallOfFoot + overBall);
    Attach(pose, side.thigh);
    // Square to the leg, so that the knee keeps its side however high the heel kicks.
    const Vec3 knee = glm::cross(ankle - pose[side.thigh].position, heading * kRight);
    Reach(pose, {side.thigh, side.shin, kThighY - kKneeY, kKneeY - kAnkleY, 1}, ankle, knee);
    Attach(pose, side.foot);
    // Set from the foot's own angles, not the shin's, so a flat foot stays flat however the leg
    // bends.
    pose[side.foot].rotation = heading * AngleAxis(foot.heel, kRight);
}

void SwingArm(Pose& pose, const Side& side, const Posture::Arm& arm) {
    // The rightmost turn acts first: about the arm's own length, then out to the side, then
    // forwards, all carried by the chest. `side.sign` mirrors the two sideways ones.
    pose[side.arm].rotation = pose[Chest].rotation * AngleAxis(-arm.swing, kRight) *
                              AngleAxis(side.sign * arm.spread, kForward) *
                              AngleAxis(-side.sign * arm.turn, kUp);
    pose[side.forearm].rotation = pose[side.arm].rotation * AngleAxis(-arm.bend, kRight);
    Attach(pose, side.forearm);
}

void ReachArm(Pose& pose, const Side& side, Vec3 target, Vec3 elbow) {
    Reach(pose, {side.arm, side.forearm, kShoulderY - kElbowY, kElbowY - kHandY, -1}, target,
          pose[Chest].rotation * elbow);
}

void HoldInBothHands(Pose& pose, const Posture& posture) {
    // From the middle of the grip to the top hand, which is the left; the right hand is as far the
    // other way.
    const Vec3 toTopHand = pose[Prop].rotation * kUp * (kHandsApart / 2);
    Vec3 grip = posture.bat.grip;
    // Drawing the grip within reach of one arm can take it out of the other's, so the two take
    // turns for a few passes.
    for (int pass = 0; pass < 4; ++pass) {
        for (const Side& side : {kLeftSide, kRightSide}) {
            // Moving the shoulder by the hand's offset lets the middle of the grip be tested in
            // place of the hand.
            const Vec3 anchor = pose[side.arm].position + toTopHand * side.sign;
            grip = MoveTowards(anchor, grip, kArmReach);
        }
    }
    ReachArm(pose, kLeftSide, grip + toTopHand, posture.leadElbow);
    ReachArm(pose, kRightSide, grip - toTopHand, {0.7f, -1, -0.5f});
    pose[Prop].position = grip;
}

}  // namespace

Pose Solve(const Posture& posture, Grip grip) {
    Pose pose(JointCount);
    pose[Hips] = {posture.hips, Euler(posture.pelvis)};
    pose[Chest].rotation = pose[Hips].rotation * Euler(posture.chest);
    // Not multiplied by the chest's rotation, so the head keeps its heading while the body turns
    // beneath it.
    pose[Head].rotation = Euler(posture.head);
    for (const Joint joint : {Chest, Head, LeftArm, RightArm}) Attach(pose, joint);

    PlaceLeg(pose, kLeftSide, posture.leftFoot);
    PlaceLeg(pose, kRightSide, posture.rightFoot);

    const Posture::Bat& bat = posture.bat;
    // The swing acts first, then its plane is tilted, and last the whole is turned to its heading.
    pose[Prop].rotation =
        AngleAxis(bat.aim, kUp) * AngleAxis(bat.tilt, kForward) * AngleAxis(-bat.swing, kRight);
    if (grip == Grip::BothHands) {
        HoldInBothHands(pose, posture);
    } else {
        SwingArm(pose, kLeftSide, posture.leftArm);
        SwingArm(pose, kRightSide, posture.rightArm);
        // The bat goes where its parent joint has ended up, so this must follow the arms; its
        // rotation stays the posture's own.
        Attach(pose, Prop);
    }

    pose = Human().InParentSpace(std::move(pose));
    // Added last, since the feet were placed in the model's space: moving the hips any earlier
    // would leave the feet behind and stretch the legs.
    pose[Hips].position.z += posture.travel;
    return pose;
}

}  // namespace art
