#pragma once

#include "art/figures/rig.h"

namespace art {

/// A pose as an animator thinks of it: where the hips, feet and bat are. Places are in the model's space and
/// angles in degrees; a triple of angles is (lean forward, turn right, lean left).
struct Posture {
    struct Foot {
        engine::Vec3 at;  ///< the sole under the ankle
        float yaw = 0;    ///< the knee follows it
        float heel = 0;   ///< raised about the ball of the foot; below 0 the toes are up
    };
    struct Arm {
        float swing = 0;  ///< forwards from hanging; 180 is straight up
        float spread = 7;
        float bend = 12;
        float turn = 0;  ///< of the forearm, across the body
    };
    struct Bat {
        engine::Vec3 grip{0};  ///< only when held in both hands
        float aim = 0;         ///< the heading of the face
        float tilt = 0;        ///< of the swing's plane; 90 is a level swing
        float swing = 0;       ///< 0 points down; the backlift is negative
    };

    engine::Vec3 hips{0, 1.005f, 0};
    engine::Vec3 pelvis{0};
    engine::Vec3 chest{0};  ///< on top of the pelvis
    engine::Vec3 head{0};   ///< whatever the body does
    Foot leftFoot{{-0.14f, 0, 0}, -10};
    Foot rightFoot{{0.14f, 0, 0}, 10};
    Arm leftArm;
    Arm rightArm;
    Bat bat;
    /// Where the top hand's elbow points, relative to the chest, when the bat is held in both hands.
    engine::Vec3 leadElbow{-1, -0.3f, -0.3f};
    /// Moves all of it forward.
    float travel = 0;
};

enum class Grip { RightHand, BothHands };

/// Works out the joints, each relative to its parent. A bat in both hands is drawn in until both reach it.
engine::Pose Solve(const Posture& posture, Grip grip);

}  // namespace art
