/*
 * Builds two decorations: a trophy as one mesh, and confetti as many small widgets that move
 * themselves. The trophy's plinth and cup are each modelled from height 0 and then stacked. A
 * paper's place follows from its elapsed time and four values set when it is made, so none has to
 * be replaced when it reaches the bottom.
 */
#include "art/celebration.h"

#include <cmath>

#include "art/ui/basics.h"
#include "engine/base/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/clock.h"

namespace art {

using namespace engine;

namespace {

constexpr int kRoundSides = 20;
constexpr float kPlinthHeight = 0.75f;
constexpr Color kCupGold = Color::Hex(0xFFD04A);

void AddPlinth(MeshBuilder& mesh, Color sash) {
    mesh.color = kRaised;
    mesh.Cone({0, 0, 0}, {0, 0.12f, 0}, 0.75f, 0.7f, kRoundSides);
    mesh.Cylinder({0, 0, 0}, {0, kPlinthHeight, 0}, 0.46f, kRoundSides);
    // The band's radius is 0.01 more than the column's, so it shows in front of that surface
    // instead of lying level with it.
    mesh.color = sash;
    mesh.Cylinder({0, 0.42f, 0}, {0, 0.6f, 0}, 0.47f, kRoundSides);
}

void AddHandle(MeshBuilder& mesh, float side) {
    constexpr int kLinks = 8;
    const auto point = [side](int link) {
        // The angle runs from 0.55 pi down to -0.6 pi, bulging outwards. The first point is about
        // 0.29 out and 1.02 up, inside the bowl's wall, so the handle grows out of the cup.
        const float angle = kPi * (0.55f - 1.15f * link / kLinks);
        return Vec3{side * (0.33f + 0.24f * std::cos(angle)), 0.8f + 0.22f * std::sin(angle), 0};
    };
    for (int link = 0; link < kLinks; ++link) mesh.Cylinder(point(link), point(link + 1), 0.032f, 6);
}

void AddCup(MeshBuilder& mesh) {
    mesh.color = kCupGold;
    mesh.Lathe({{0.3f, 0},
                {0.3f, 0.07f},
                {0.3f, 0.07f},
                {0.1f, 0.16f},
                {0.055f, 0.3f},
                {0.11f, 0.37f},
                {0.06f, 0.44f},
                {0.22f, 0.56f},
                {0.32f, 0.76f},
                {0.35f, 1.04f},
                {0.39f, 1.08f},
                {0.39f, 1.08f},
                {0.2f, 1.19f},
                {0, 1.24f}},
               kRoundSides);
    for (const float side : {-1.f, 1.f}) AddHandle(mesh, side);
    mesh.color = Color::Hex(0xD8283C);
    mesh.Sphere({0, 1.31f, 0}, 0.085f);
}

/// One piece of paper. It falls, sways and tumbles, and starts again from the top.
class Flutter : public Component {
public:
    float column = 0, phase = 0, fallsPerSecond = 0, turnsPerSecond = 0;

    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        seconds_ += Time::RealDelta();
        const float turn = 2 * kPi * (phase + seconds_ * turnsPerSecond);
        const float depth = std::fmod(phase + seconds_ * fallsPerSecond, 1.f);
        // depth goes from 0 to 1 and is stretched to run from -0.05 to 1.05, so the jump back to
        // the top happens beyond the widget's edges. One sway takes two turns.
        Self().Require<Widget>().anchor = Anchor{column + 0.012f * std::sin(turn / 2), depth * 1.1f - 0.05f};
        Self().SetLocalRotation(AngleAxis(turn * kDegrees / 3, kForward));
        // The height swings between 0.2 and 1 of its full size, which looks like tumbling but
        // never flattens the paper to nothing.
        Self().SetLocalScale({1, 0.6f + 0.4f * std::sin(turn), 1});
    }

private:
    float seconds_ = 0;
};

}  // namespace

Object& AddTrophy(Object& parent, Color sash) {
    Object& trophy = parent.AddChild("trophy");
    const MeshPtr shape = Mesh::Make([sash](MeshBuilder& mesh) {
        AddPlinth(mesh, sash);
        mesh.Placed(kUp * kPlinthHeight, kUnrotated, [&] { AddCup(mesh); });
    });
    trophy.Add<MeshRenderer>(shape).castsShadow = true;
    return trophy;
}

void AddConfetti(Object& widget, const std::vector<Color>& colors) {
    constexpr int kPieces = 110;
    // A fixed seed gives the same shower every time and takes no draws from the game's shared
    // random source.
    RandomSource random(kPieces);
    const auto sky = Box(widget, "confetti").Floating(kMiddle).Fill();
    for (int i = 0; i < kPieces; ++i) {
        const float size = random.Range(6.f, 13.f);
        // Colours are dealt in turn, so the list must hold at least one.
        const auto piece = Shape(sky, colors.at(i % colors.size())).Size(size, size * 1.5f).With<Flutter>();
        piece->column = random.Value();
        piece->phase = random.Value();
        // Bigger pieces fall faster, as if nearer: size 6 takes 12.5 seconds for one fall, size 13
        // under 6.
        piece->fallsPerSecond = size / 75;
        piece->turnsPerSecond = random.Range(0.7f, 1.5f);
    }
}

}  // namespace art
