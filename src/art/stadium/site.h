#pragma once

#include <functional>

#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"

namespace art {

/// A stadium under construction. Whatever shares a material shares a mesh, so the whole ground takes about a
/// dozen draw calls.
struct Site {
    engine::MeshBuilder grass;
    /// Plain colours in the sun's light.
    engine::MeshBuilder solid;
    /// The same, for trimmings that the lowest quality leaves out.
    engine::MeshBuilder detail;
    /// Plain colours that shine by themselves.
    engine::MeshBuilder lamps;
    engine::MeshBuilder crowd;
    engine::MeshBuilder sponsors;
    engine::MeshBuilder scoreboard;
    engine::MeshBuilder clouds;
    /// Halos, added to whatever is behind them.
    engine::MeshBuilder glow;

    /// Builds at that heading and distance from the middle, in a frame whose +z points away from it: x runs
    /// to the right and fronts face -z, as seen from the pitch.
    void At(float yaw, float radius, const std::function<void()>& build);
};

/// What makes one stadium differ from another.
struct VenueDesign {
    const char* name;
    void (*light)(engine::Lighting&);
    void (*build)(Site&);
};

extern const VenueDesign kBowl;
extern const VenueDesign kPavilion;
extern const VenueDesign kArena;

/// An upright rectangle that faces -z.
void Panel(engine::MeshBuilder& b, engine::Vec3 centre, engine::Vec2 size);
/// A box given by the middle of its underside.
void Block(engine::MeshBuilder& b, engine::Color color, engine::Vec3 foot, engine::Vec3 size);
/// A strip round the middle of the ground between two (radius, height) points. Its front is towards the pitch
/// when `from` is the higher, and upwards when `from` is the further out.
void Band(engine::MeshBuilder& b, engine::Color color, engine::Arc arc, engine::Vec2 from, engine::Vec2 to);
/// Runs `add`, then tints what it made from `low` at one height to `high` at another.
void Graded(engine::MeshBuilder& b, engine::Vec2 heights, engine::Color low, engine::Color high,
            const std::function<void()>& add);
/// Calls `build` for equal parts of `arc`, each about `degrees` wide.
void ForEachBay(engine::Arc arc, float degrees, const std::function<void(engine::Arc, int index)>& build);

}  // namespace art
