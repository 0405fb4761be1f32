/*
 * Appends boxes, panels and strips swept round the middle to mesh builders. `Site::At` moves every
 * layer of a `Site` into one local frame while a callback runs, and the other helpers work on
 * whichever layer they are given. A builder's colour stays set after a call, so it carries over to
 * whatever is added next.
 */
#include "art/stadium/site.h"

#include <algorithm>
#include <cmath>

namespace art {

using namespace engine;

namespace {

/// Every curve has its corners at the same headings, so that neighbouring bands meet without gaps.
constexpr float kFacetDegrees = 7.5f;

int Parts(Arc arc, float degrees) {
    return std::max(1, static_cast<int>(std::lround((arc.to - arc.from) / degrees)));
}

}  // namespace

// Frames do not nest: the transforms are overwritten, then reset to identity, so an inner call
// would leave the rest of an outer `build` at the middle of the ground.
void Site::At(float yaw, float radius, const std::function<void()>& build) {
    const auto layers = {&grass, &solid, &detail, &lamps, &crowd, &sponsors, &scoreboard, &clouds, &glow};
    for (MeshBuilder* layer : layers)
        layer->transform = Compose(Heading(yaw) * radius, AngleAxis(yaw, kUp), Vec3{1});
    build();
    for (MeshBuilder* layer : layers) layer->transform = Mat4{1};
}

void Panel(MeshBuilder& b, Vec3 centre, Vec2 size) {
    const Vec3 right = kRight * size.x / 2.f;
    const Vec3 up = kUp * size.y / 2.f;
    b.Quad(centre - right + up, centre + right + up, centre + right - up, centre - right - up);
}

void Block(MeshBuilder& b, Color color, Vec3 foot, Vec3 size) {
    b.color = color;
    b.Box(foot + kUp * size.y / 2.f, size);
}

void Band(MeshBuilder& b, Color color, Arc arc, Vec2 from, Vec2 to) {
    b.color = color;
    b.Lathe({from, to}, Parts(arc, kFacetDegrees), arc);
}

void Graded(MeshBuilder& b, Vec2 heights, Color low, Color high, const std::function<void()>& add) {
    b.Edited(add, [&](Vertex& vertex) {
        vertex.color =
            vertex.color * Mix(low, high, Clamp01((vertex.position.y - heights.x) / (heights.y - heights.x)));
    });
}

void ForEachBay(Arc arc, float degrees, const std::function<void(Arc, int)>& build) {
    const int bays = Parts(arc, degrees);
    // The count is rounded and the width stretched to fit: 52.5 degrees in parts of 11 gives 5 of
    // 10.5 each.
    const float width = (arc.to - arc.from) / static_cast<float>(bays);
    for (int bay = 0; bay < bays; ++bay) build({arc.from + width * bay, arc.from + width * (bay + 1)}, bay);
}

}  // namespace art
