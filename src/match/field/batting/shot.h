#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "match/rules/match.h"

/// How a press becomes a stroke, and a stroke a struck ball. Skills and confidence run from 0 to 100. Aim
/// angles are headings: 0 is straight behind the batter, 180 back past the bowler.
namespace shot {

struct Stroke {
    const char* name;
    int hitSpot;
    /// Added to the aim, for the way the batter turns.
    float yawOffset;
    float slogSpeed, driveSpeed;

    std::string Clip(bool slog) const { return std::string(name) + (slog ? "_Slog" : "_Drive"); }
};

/// Nothing for an aim behind the wicket, unless `anyAngle` turns that into a straight drive.
std::optional<Stroke> ChooseStroke(float angle, bool leftHanded, bool anyAngle = false);

/// How far along the pitch the ball may be from the hit spot and still be well timed.
float TimingWindow(Match::DifficultyMode difficulty, float timing, float confidence, bool slog);
/// Small when the ball is at the bat; a wider window shrinks it.
float Closeness(engine::Vec3 ball, engine::Vec3 bat, float window);
/// From `lowest` to 1.
float Power(float batterPower, float aggression, float heldTime, float lowest);
/// In real seconds; `length` is what a batter with perfect timing takes.
float SwingSeconds(Match::DifficultyMode difficulty, float length, float timing, bool slog);
/// A slog rises with the last contact's quality, a drive with the lack of it.
float Height(float lastQuality, float power, bool slog);
/// 1 off the middle of the bat, falling towards 0.
float Quality(float distanceFromHitSpot);

enum class Timing { Good, Bad, Edge };

struct Contact {
    Match::DifficultyMode difficulty;
    Timing timing;
    bool slog;
    float quality, shotPower, shotHeight, batterPower, confidence;
    engine::Vec3 aim;
};

/// What the bat adds to the ball's velocity.
engine::Vec3 Launch(const Contact& contact);

}  // namespace shot
