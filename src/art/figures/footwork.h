#pragma once

#include "art/figures/figure.h"

namespace art {

/// The game snaps the striker's model to the ball's line and the stroke's heading. This makes a step of it:
/// he leaves from where he stood, and however he has turned, the bat arrives at the ball's place.
class StrikerFootwork : public PoseAdjuster {
public:
    /// For a rising ball he lifts his arms.
    float ballHeight = 0;

    /// The ball has been hit: a stroke that has not got that far catches up.
    void MeetBall();

    void OnLateUpdate() override;
    void Adjust(engine::Pose& pose) const override;

private:
    bool IsInStroke() const;

    engine::Mat4 stance_{1};  ///< the model's place in the world before the stroke
};

/// Ties a fielder's legs to the ground he really covers: they run, at the right rate, exactly while he moves.
class FielderFootwork : public PoseAdjuster {
public:
    void OnLateUpdate() override;
    void Adjust(engine::Pose& pose) const override;

private:
    engine::Vec3 lastPosition_{0};
    bool isSideways_ = false;
    float distanceRun_ = 0;
    float running_ = 0;  ///< from standing (0) to full stride (1)
};

/// Shows the bowler's action at the pace he really runs in at: a spinner ambles where a quick sprints.
class BowlerFootwork : public PoseAdjuster {
public:
    void OnLateUpdate() override;
    void Adjust(engine::Pose& pose) const override;

private:
    engine::Vec3 lastPosition_{0};
    float pace_ = 1;
};

/// Where the middle of the bat is in a pose given in the model's space.
engine::Vec3 SweetSpot(const engine::Pose& pose);

}  // namespace art
