#pragma once

#include "art/stadium/site.h"

/// The parts that stadiums are put together from. A 2D point is a distance from the middle and a height.
namespace art {

struct Tier {
    engine::Arc arc;
    /// The foot of the first row.
    engine::Vec2 front;
    int rows;
    engine::Color concrete;
    /// The light on the first and on the last row.
    engine::Color frontLight;
    engine::Color backLight;

    /// The top of the last row.
    engine::Vec2 Back() const;
};

/// Rows of spectators with their aisles, closed at the ends and behind.
void BuildTier(Site& site, const Tier& tier);
/// Sponsors' boards side by side, standing on `foot`.
void BuildSponsorRibbon(Site& site, engine::Arc arc, engine::Vec2 foot, float height);
/// A wall with a row of windows, standing on `foot`.
void BuildSuites(Site& site, engine::Arc arc, engine::Vec2 foot, float height, engine::Color wall,
                 engine::Color glass);

/// These two go inside `Site::At`. `glare` is clear for lamps that are off.
void BuildFloodlight(Site& site, float height, engine::Color mast, engine::Color glare);
void BuildScoreboard(Site& site, float footHeight, float width, engine::Color frame);

/// A flag on a pole at every `degrees` of the arc.
void BuildFlags(Site& site, engine::Arc arc, engine::Vec2 foot, float degrees);

}  // namespace art
