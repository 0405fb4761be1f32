/*
 * Gives bare objects the look of stumps, bails, balls and ground marks by adding a renderer, which
 * is returned for the caller to adjust. Meshes and textures are function statics, built once and
 * shared by the objects dressed with them. The ball, its trail and its shadow have a least size in
 * the view, set from one constant so that they keep their proportions far away.
 */
#include "art/stadium/props.h"

#include "art/stadium/paint.h"
#include "engine/render/mesh_builder.h"

namespace art {

using namespace engine;

namespace {

constexpr float kSmallestBallShare = 0.021f;  ///< of the view's height

MeshRenderer& AddCaster(Object& object, MeshPtr mesh) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh));
    renderer.castsShadow = true;
    return renderer;
}

MeshRenderer& AddMarking(Object& object, MeshPtr mesh, Color color, TexturePtr texture) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), Material::Overlay(color, std::move(texture)));
    // Above the pitch's -4 and the markings' -3, so marks are drawn over both.
    renderer.material.order = -1;
    return renderer;
}

void BuildStump(MeshBuilder& b) {
    const auto band = [&b](uint32_t color, float from, float to) {
        b.color = Color::Hex(color);
        // Bands are given from 0 at the foot to 1 at the top; taking off a half centres the stump
        // on its object.
        b.Cylinder(kUp * (from - 0.5f) * plan::kStumpHeight, kUp * (to - 0.5f) * plan::kStumpHeight,
                   kStumpRadius, 7);
    };
    band(0xffffff, 0, 0.55f);
    band(0x14203f, 0.55f, 0.74f);
    band(0xffffff, 0.74f, 1);
}

void BuildBall(MeshBuilder& b) {
    constexpr float kSeamRadius = plan::kBallRadius * 1.02f;
    b.Sphere(Vec3{0}, plan::kBallRadius, 14);
    b.color = Color::Hex(0x9aa39a);
    b.Cylinder(kRight * -0.008f, kRight * 0.008f, kSeamRadius, 14);
    // An inside-out shell shows only as a dark rim, which sets the ball off from the pitch and the crowd.
    b.color = Color::Hex(0x141c28);
    // Negating a position mirrors the sphere through its centre and so reverses its triangles. The
    // near half is then culled and the far half shows round the ball as a rim 0.26 radii wide.
    b.Edited([&] { b.Sphere(Vec3{0}, plan::kBallRadius * 1.26f, 14); },
             [](Vertex& vertex) { vertex.position = -vertex.position; });
}

Bitmap PaintTarget() {
    return Bitmap::FromSvg(R"(<svg width="128" height="128" fill="none" stroke="#fff">
        <circle cx="64" cy="64" r="53" stroke="#236" stroke-width="20" fill="#fff" fill-opacity="0.3"/>
        <circle cx="64" cy="64" r="53" stroke-width="13"/>
        <circle cx="64" cy="64" r="27" stroke-width="4" stroke-opacity="0.8"/>
        <circle cx="64" cy="64" r="9" fill="#fff"/></svg>)");
}

}  // namespace

MeshRenderer& DressAsStump(Object& object) {
    static const auto mesh = Mesh::Make(BuildStump);
    return AddCaster(object, mesh);
}

MeshRenderer& DressAsBail(Object& object) {
    static const auto mesh = Mesh::Make([](MeshBuilder& b) {
        b.color = Color::Hex(0xff4a2e);
        b.Cylinder(kRight * -kBailLength / 2.f, kRight * kBailLength / 2.f, kBailRadius, 6);
    });
    return object.Add<MeshRenderer>(mesh);
}

MeshRenderer& DressAsBall(Object& object) {
    static const auto mesh = Mesh::Make(BuildBall);
    auto& renderer = object.Add<MeshRenderer>(mesh, BallMaterials().front());
    renderer.smallestShare = kSmallestBallShare;
    return renderer;
}

std::vector<Material> BallMaterials() {
    // Brighter than any real colour, so that the shaded side still stands out.
    constexpr float kGlow = 1.5f;
    std::vector<Material> materials;
    // White must stay first, since DressAsBall takes the front one.
    for (const uint32_t color : {0xffffff, 0xe01e24, 0xff4f9e})
        materials.push_back({.color = Color::Hex(color).Shaded(kGlow), .fogged = false});
    return materials;
}

TrailRenderer& AddBallTrail(Object& ball) {
    auto& trail = ball.Add<TrailRenderer>();
    trail.startWidth = plan::kBallRadius * 1.8f;
    trail.endWidth = 0;
    trail.startColor = Color::Hex(0xffc81e);
    trail.endColor = Color::Hex(0xff2e1a).WithAlpha(0.25f);
    trail.smallestShare = kSmallestBallShare * 0.7f;
    return trail;
}

MeshRenderer& DressAsBallShadow(Object& object) {
    // Six radii across because SoftSpot fades well inside its edge: it is at half strength 0.285
    // of the width from the middle, or 1.71 radii out.
    static const auto mesh =
        Mesh::Make([](MeshBuilder& b) { b.Rectangle(Vec3{0}, Vec2{plan::kBallRadius * 6}); });
    auto& renderer = AddMarking(object, mesh, Color::Hex(0x04120c).WithAlpha(0.75f), SoftSpot());
    renderer.smallestShare = kSmallestBallShare * 1.7f;
    return renderer;
}

MeshRenderer& DressAsLandingMarker(Object& object) {
    static const auto target = Texture::Painted(PaintTarget);
    return AddMarking(object, Mesh::Square(), Color::Hex(0x3ae4ff), target);
}

MeshRenderer& DressAsPitchMark(Object& object) {
    static const auto mesh = Mesh::Make([](MeshBuilder& b) {
        // The object stands one ball radius up, so taking that off puts the scuff 0.04 above the
        // ground, clear of the markings at 0.022.
        b.Rectangle(kUp * (0.04f - plan::kBallRadius), {0.34f, 0.7f});
    });
    return AddMarking(object, mesh, Color::Hex(0x6b3f1d).WithAlpha(0.7f), SoftSpot());
}

}  // namespace art
