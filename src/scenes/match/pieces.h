#pragma once

#include <cstdint>

#include "art/figures/kit.h"
#include "engine/physics/collider.h"
#include "match/rules/match_referee.h"

class ShotGuides;
class TimeEvolutionManager;

/// The pieces of a match scene, in the order they are added. Each wires itself to the referee.
namespace scenes {

// Collision layers.
inline constexpr uint16_t kGroundLayer = 1;
inline constexpr uint16_t kBallLayer = 2;
inline constexpr uint16_t kStumpsLayer = 4;
inline constexpr uint16_t kFielderLayer = 8;

/// Makes `object` a volume that notices only what is on the layer `visitors`.
engine::Collider& AddTrigger(engine::Object& object, engine::Shape shape, uint16_t visitors = kBallLayer);

struct Turf {
    engine::Collider& outfield;
    engine::Object& landingMarker;
};

void AddBall(engine::Object& root, MatchReferee& referee);
Turf AddTurf(engine::Object& root, MatchReferee& referee);
/// Rope, boards and sight screens.
void AddBoundary(engine::Object& root, MatchReferee& referee);
/// Both sets of stumps, the stump camera, and the zones for wides and byes.
void AddWickets(engine::Object& root, MatchReferee& referee);
/// The bowler, the umpire and the non-striker.
void AddBowling(engine::Object& root, MatchReferee& referee, const Turf& turf);
void AddBatting(engine::Object& root, MatchReferee& referee, const Turf& turf, TimeEvolutionManager& time);
ShotGuides& AddShotGuides(engine::Object& root);
/// How to bat, in a line, until the first runs are scored.
void AddBattingHint(engine::Object& root, MatchReferee& referee);
void AddFielding(engine::Object& root, MatchReferee& referee, const Turf& turf);
void AddCameras(engine::Object& root, MatchReferee& referee);
void AddFieldMap(engine::Object& root, MatchReferee& referee);
void AddHud(engine::Object& root, MatchReferee& referee, TimeEvolutionManager& time);

/// Eleven figures in the opening field under their captain, for a scene with no ball. They run and huddle.
PickClosestFielder& AddFieldingSide(engine::Object& root, const art::Kit& kit);

/// What the side wears in this match.
art::Kit KitOfSide(const MatchReferee& referee, std::shared_ptr<Team> MatchReferee::*side);
/// Puts every figure under `object` in the side's colours once the referee knows the sides.
void WearKit(engine::Object& object, MatchReferee& referee, std::shared_ptr<Team> MatchReferee::*side);

}  // namespace scenes
