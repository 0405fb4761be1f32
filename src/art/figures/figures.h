#pragma once

#include "art/figures/figure.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace engine {
class Text3D;
}

/// The people on the field. Each builder adds one model object under `parent`: feet on its origin, facing +z,
/// right-handed, free to be moved, turned and mirrored. Shirt lettering always reads the right way round.
namespace art {

struct FigureParts {
    engine::Object& model;
    Figure& figure;
    engine::ClipPlayer& clips;
    engine::Text3D& kitName;
    engine::Text3D& kitNumber;
    engine::Object& catchPoint;  ///< in front of the chest, where a ball is held
};

/// The striker: "Ready", "Backlift" and "Cover", "Straight" or "Sweep" + "_Drive" or "_Slog". He stands
/// side-on, left shoulder to the bowler, so the model is turned to yaw -90 to face a delivery.
FigureParts AddBatter(engine::Object& parent, const Kit& kit);
/// A batter away from the strike, facing +z: "BackingUp" (the first), "WalkOff", "RaiseBat".
FigureParts AddRunner(engine::Object& parent, const Kit& kit);
/// "Waiting" and "Bowling".
FigureParts AddBowler(engine::Object& parent, const Kit& kit);
/// "Waiting", "Running", "CatchCelebrate", "CatchDrop" and "Celebrate".
FigureParts AddFielder(engine::Object& parent, const Kit& kit);
/// A fielder in gloves and pads who waits in a crouch.
FigureParts AddKeeper(engine::Object& parent, const Kit& kit);
/// "Waiting", and the signals "Out", "Four", "Six" and "Wide", after which he waits again.
FigureParts AddUmpire(engine::Object& parent);

/// For a fielder or keeper: the triggers "Celebratorrr" and "Wait" and the bool "Running".
engine::Animator& AddFieldingAnimator(const FigureParts& fielder);

/// What the clips were made for. Scenes that keep to these get no sliding feet and no ball out of thin air.
namespace motion {

/// From the start of "Bowling", played at 1.12, to the release. Make the run-up this long at `runUpSpeed`.
inline constexpr float kRunUpSeconds = 1.9f;
inline constexpr float kRunUpSpeed = 7;
/// A right-armer's hand at the release, in the model's space.
inline const engine::Vec3 kReleasePoint{0.2f, 2.2f, 0.3f};
/// With "Running" played at 2.
inline constexpr float kRunSpeed = 8;
/// Of "WalkOff" and "RaiseBat".
inline constexpr float kWalkSpeed = 1.1f;
/// Where the right-handed striker's model stands, for his bat to rest in front of middle stump.
inline const engine::Vec3 kBatterMark{0.67f, 0, 11.9f};
/// How far towards the bowler from the mark the bat meets the ball.
inline constexpr float kContactAhead = 0.7f;

}  // namespace motion

}  // namespace art
