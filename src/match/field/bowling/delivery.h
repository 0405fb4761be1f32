#pragma once

#include "data/cricketer.h"
#include "match/rules/match.h"

/// How a bowler's record becomes a delivery. Speeds are units per second and angles degrees; every `draw` is
/// a uniform random number from 0 to 1.
namespace delivery {

bool IsSpin(BowlerType type);

/// Before difficulty and chance. `topSpeed` is what a 160 km/h pace bowler reaches.
float BaseSpeed(const Cricketer& bowler, float topSpeed);
/// Scales both the length and the pace of the run-up.
float RunUpFactor(BowlerType type);
float ReleaseSpeed(float baseSpeed, Match::DifficultyMode difficulty, float draw);

bool TakesRightSide(bool leftArm, float draw);
/// How much wider than usual the next ball may stray: 1, or more for a loose one.
float Looseness(int skill, float draw);
/// The heading of the release. `accuracy` runs from 0 to 1.
float Line(bool rightSideOfWicket, float accuracy, float looseness, float draw);
/// Upwards from level: slower balls are tossed higher to carry as far.
float Elevation(BowlerType type, float baseSpeed, float maxPitchChange, float draw);

bool CanSwing(const Cricketer& bowler);
/// Sideways acceleration, always back against the line.
float Swing(int skill, float line, float draw);
/// Sideways impulse at the bounce.
float Spin(const Cricketer& bowler, float draw);

/// How far from the crease the bowler gives his line away to this batter.
float CircleDistance(Match::DifficultyMode difficulty, float confidence, int timing);

}  // namespace delivery
