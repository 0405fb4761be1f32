/*
 * Builds the overlay a batter aims with, and the batting hint. AddShotGuides creates one
 * ShotGuides component, and AddAim and AddPowerBar then hang the arrow, power ring, shot point,
 * line and power bar under its object and store each in a field of the component. The hint stands
 * apart from the guides and is driven by the referee's events alone.
 */
#include "match/field/batting/shot_guides.h"

#include "art/ui/kit.h"
#include "engine/render/mesh_builder.h"
#include "scenes/match/pieces.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Color kAim = art::kAccent;
constexpr Color kSlog = Color::Hex(0xff5a2a);
constexpr float kAboveGrass = 0.05f;

MeshRenderer& AddMarking(Object& object, MeshPtr mesh, Color color) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), Material::Overlay(color));
    renderer.material.order = -1;
    return renderer;
}

void BuildArrow(MeshBuilder& b) {
    b.Rectangle({0, kAboveGrass, 2}, {0.3f, 2});
    // The head takes over where the shaft ends, at z = 3, and brings the tip to 4.2, so the arrow
    // points along +z.
    b.Triangle({0, kAboveGrass, 4.2f}, {0.6f, kAboveGrass, 3}, {-0.6f, kAboveGrass, 3});
}

/// Its scale runs from 6 with no power to 31 with all of it.
void BuildRing(MeshBuilder& b) {
    // At a scale of 6 the outer edge lies about 0.5 from the centre (6 * 0.085), and at 31 about
    // 2.6.
    b.Ring(kUp * kAboveGrass, 0.078f, 0.085f, 48);
    // Set after the ring is built, so that only the disc inside it is faint.
    b.color.a = 0.16f;
    b.Disc(kUp * kAboveGrass, 0.078f, 48);
}

void AddAim(ShotGuides& guides) {
    // The meshes are made on the first call and shared by every later set of guides.
    static const auto arrow = Mesh::Make(BuildArrow);
    static const auto ring = Mesh::Make(BuildRing);
    static const auto pin = Mesh::Make([](MeshBuilder& b) { b.Sphere(Vec3{0}, 0.17f); });

    Object& object = guides.Self();
    guides.batAim = object.AddChild("aim");
    guides.arrow = AddMarking(guides.batAim->AddChild("arrow"), arrow, kAim);
    Object& power = guides.batAim->AddChild("power ring");
    // Height stays at 1: scaling it as well would lift the ring off the grass as it grows.
    power.SetLocalScale({6, 1, 6});
    guides.powerIndicator = AddMarking(power, ring, kAim.WithAlpha(0.85f));
    // Copied once the ring is finished, so the full-power material keeps the same draw order and
    // differs in colour alone.
    guides.powerIndicatorFullPowerMat = guides.powerIndicator->material;
    guides.powerIndicatorFullPowerMat.color = kSlog;

    guides.shotPoint = object.AddChild("shot point");
    guides.shotPoint->Add<MeshRenderer>(pin, Material::Overlay(kAim));
    guides.lineRenderer = object.Add<LineRenderer>();
    guides.lineRenderer->startWidth = guides.lineRenderer->endWidth = 0.06f;
    guides.lineRenderer->startColor = kWhite.WithAlpha(0.1f);
    guides.lineRenderer->endColor = kWhite.WithAlpha(0.8f);
}

void AddPowerBar(ShotGuides& guides) {
    auto bar = art::Row(art::Layer(guides.Self(), "power"), art::kSmallGap)
                   .At(kTop)
                   .Size(380, 44)
                   .Margin({0, 22, 0, 0})
                   .Pad({16, 0})
                   .Tint(art::kNight.WithAlpha(0.82f))
                   .Round(22);
    art::Heading(bar, "POWER", 24);
    guides.shotProgressBar_UI = art::ProgressBar(bar).Size(kFill, 14).At(kMiddle);
    guides.shotPointPower = art::Heading(bar, "00%", 28).Width(56).RightAligned();
    guides.powerBarObject = bar.Hidden();
}

}  // namespace

ShotGuides& AddShotGuides(Object& root) {
    static const auto glow = Mesh::Make([](MeshBuilder& b) { b.Sphere(Vec3{0}, 0.26f, 16); });
    auto& guides = root.AddChild("shot guides").Add<ShotGuides>();
    AddAim(guides);
    AddPowerBar(guides);
    // It starts in a clear colour, so the glow is there but cannot be seen until it is given
    // another.
    guides.timingIndicator =
        guides.Self().AddChild("timing aid").Add<MeshRenderer>(glow, Material::Overlay(kClear));
    return guides;
}

void AddBattingHint(Object& root, MatchReferee& referee) {
    Object& hint = art::Label(art::Layer(root, "batting hint"),
                              "Hold on the field to aim, and let go to swing just before the ball arrives")
                       .At(kTop)
                       .Margin({0, 76, 0, 0})
                       .Pad({20, 8})
                       .Tint(art::kNight.WithAlpha(0.82f))
                       .Round(art::kRadius);
    // It makes way for each ball's banner, and goes for good with the first runs.
    referee.onResult.Subscribe(hint, [&hint](const BallData& ball) {
        ball.result == BallData::BallResult::Runs ? hint.Destroy() : hint.SetActive(false);
    });
    // Both handlers hold a plain reference to the hint, so neither may run once it has been
    // destroyed.
    referee.onNextBall.Subscribe(hint, [&hint] { hint.SetActive(true); });
}

}  // namespace scenes
