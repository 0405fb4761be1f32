/*
 * Builds camera-dependent geometry on the CPU as vertex and index lists: a coloured sky dome, a
 * darkening ring before the lens, and ribbons that turn their flat side to the eye. The dome and
 * the ring start out as unit-sized shapes, whose vertices are then coloured and moved into place
 * one by one. All three results are in world space, so they need no transform of their own when
 * drawn.
 */
#include "engine/render/passes/shapes.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kMidSkyHeight = 0.22f;  ///< sine of the elevation

// The two gradients meet at kMidSkyHeight, and the upper one reaches the zenith colour at 0.22 + 1
// / 2.2, about 0.67. Directions below the horizon count as height 0. The glow fades out by height
// 0.5.
Color SkyColor(const Lighting& lighting, Vec3 direction) {
    const float height = std::max(direction.y, 0.f);
    const Color sky = height < kMidSkyHeight
                          ? Mix(lighting.horizon, lighting.midSky, height / kMidSkyHeight)
                          : Mix(lighting.midSky, lighting.zenith, Clamp01((height - kMidSkyHeight) * 2.2f));
    const float nearSun = Clamp01(glm::dot(direction, Normalized(Flat(lighting.towardsSun))));
    const Color glow = lighting.sunGlow.Shaded(std::pow(nearSun, 4.f) * Clamp01(1 - height * 2));
    return {sky.r + glow.r, sky.g + glow.g, sky.b + glow.b};
}

}  // namespace

Triangles SkyShape(const Lighting& lighting, Vec3 eye, float radius) {
    std::vector<Vec2> profile;
    // Colours are only interpolated between these rings, so they sit close to where SkyColor
    // bends: 0.22 joins the gradients and 0.68 is just past the full zenith colour.
    for (const float height : {1.f, 0.68f, 0.45f, kMidSkyHeight, 0.1f, 0.f, -1.f})
        profile.push_back(Vec2(std::sqrt(1 - height * height), height));
    MeshBuilder builder;
    builder.Edited([&] { builder.Lathe(profile, 16); },
                   [&](Vertex& vertex) {
                       // The colour has to be taken first, while the position is still a direction
                       // from the centre of the dome.
                       vertex.color = SkyColor(lighting, vertex.position);
                       vertex.position = eye + vertex.position * radius;
                   });
    return builder.Take();
}

Triangles VignetteShape(const View& view, float distance) {
    // Radii are in halves of the view, so its corners lie at about 1.41.
    constexpr float kClearRadius = 0.8f;
    constexpr float kDarkRadius = 1.5f;
    constexpr Color kDark{0, 0.02f, 0.08f, 0.5f};
    MeshBuilder builder;
    builder.Edited([&] { builder.Ring(Vec3{0}, kClearRadius, kDarkRadius, 16); },
                   [&](Vertex& vertex) {
                       const Vec3 at = vertex.position;
                       // Dividing by the projection's diagonal undoes the field of view and the
                       // aspect, so the ring keeps its place on the screen with any lens.
                       const Vec3 seen{at.x / view.projection[0][0], at.z / view.projection[1][1], 1};
                       vertex.color = glm::length(at) > 1 ? kDark : kDark.WithAlpha(0);
                       vertex.position = view.eye + view.rotation * seen * distance;
                   });
    return builder.Take();
}

Triangles RibbonShape(const Ribbon& ribbon, const View& view) {
    const std::vector<Vec3> path = ribbon.Path();
    std::vector<float> travelled(path.size(), 0);
    for (size_t i = 1; i < path.size(); ++i)
        travelled[i] = travelled[i - 1] + glm::distance(path[i - 1], path[i]);
    // A path without points or without length has no share to work out: the division below would
    // be by zero.
    if (path.empty() || travelled.back() <= 0) return {};

    Triangles band;
    for (uint32_t i = 0; i < path.size(); ++i) {
        const float share = travelled[i] / travelled.back();
        // The direction runs from the previous point to the next; at either end the point itself
        // takes the place of the missing neighbour.
        const Vec3 along = path[std::min<size_t>(i + 1, path.size() - 1)] - path[i ? i - 1 : 0];
        const Vec3 across = Normalized(glm::cross(Normalized(along), view.eye - path[i])) *
                            (Lerp(ribbon.startWidth, ribbon.endWidth, share) / 2) *
                            view.Enlargement(path[i], ribbon.startWidth, ribbon.smallestShare);
        const Color color = Mix(ribbon.startColor, ribbon.endColor, share);
        band.vertices.push_back({path[i] - across, kUp, {share, 0}, color});
        band.vertices.push_back({path[i] + across, kUp, {share, 1}, color});
        // Each point after the first joins its pair of vertices to the pair before: i = 1 gives
        // the triangles 0 1 2 and 1 3 2.
        if (i > 0)
            band.indices.insert(band.indices.end(),
                                {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
    }
    return band;
}

}  // namespace engine
