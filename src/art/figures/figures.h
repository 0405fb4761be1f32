#pragma once

#include "art/figures/figure.h"
#include "art/figures/motion.h"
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
/// "Waiting", "Bowling" and "Celebrate".
FigureParts AddBowler(engine::Object& parent, const Kit& kit);
/// "Waiting", "Running", "CatchCelebrate", "CatchDrop" and "Celebrate".
FigureParts AddFielder(engine::Object& parent, const Kit& kit);
/// A fielder in gloves and pads who waits in a crouch.
FigureParts AddKeeper(engine::Object& parent, const Kit& kit);
/// "Waiting", and the signals "Out", "Four", "Six" and "Wide", after which he waits again.
FigureParts AddUmpire(engine::Object& parent);
/// Of the shirts umpires wear, the one least like either side's, so that he is never taken for a player.
Kit UmpireKitAgainst(const Kit& batting, const Kit& fielding);

}  // namespace art
