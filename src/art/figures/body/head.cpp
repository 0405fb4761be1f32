/*
 * Builds everything above the shoulders in two levels of detail: up close a neck, a skull and flat
 * face patches, at a distance one five-sided shell. Headgear is chosen by outfit and laid over the
 * skull, whose crown is dropped where it would be hidden. Shells carry their own joints and paint,
 * while the face patches and peaks are loose shapes that rely on the builder's current skin and
 * palette slot.
 */
#include "art/figures/body/head.h"

#include "art/figures/body/shell.h"
#include "art/figures/rig.h"

namespace art {

using namespace engine;
using enum Paint;

namespace {

constexpr float kFaceZ = 0.118f;
// The headgear is fitted around this height, just under the 1.845 where the near skull's crown
// starts, so leaving the crown out opens no gap.
constexpr float kBrowY = 1.825f;

/// Headgear hides the crown, which is then left out.
void AddSkull(MeshBuilder& mesh, bool covered) {
    // The neck's lower ring belongs to the chest and its upper one to the head, so it stretches
    // between them when the head moves.
    Shell{{{1.56f, 0.068f, 0.066f, -0.005f, 1}, {1.7f, 0.058f, 0.06f}}, 6, rig::Head, rig::Chest}.AddTo(mesh,
                                                                                                        Skin);
    const Shell skull{.rings = {{1.635f, 0.036f, 0.04f, 0.062f},
                                {1.668f, 0.078f, 0.088f, 0.03f},
                                {1.728f, 0.098f, 0.113f, 0.01f},
                                {1.79f, 0.105f, 0.122f},
                                {1.845f, 0.108f, 0.126f, -0.002f},
                                {1.9f, 0.088f, 0.112f, 0.006f},
                                {1.93f, 0, 0, 0.01f}},
                      .joint = rig::Head,
                      .roundness = 0.8f};
    skull.AddTo(mesh, [&](int band, int face) -> std::optional<Paint> {
        // Bands from 4 up are the crown. Below it, hair starts at face 3 on band 2 but at face 2
        // on band 3, which brings the hairline forward higher up.
        if (band >= 4) return covered ? std::nullopt : std::optional(Hair);
        if (band <= 1) return face <= 2 ? Beard : Skin;
        return face >= (band == 2 ? 3 : 2) ? Hair : Skin;
    });
}

void AddFace(MeshBuilder& mesh) {
    const auto patch = [&](Paint paint, Vec2 centre, Vec2 half, float proud) {
        // The outer end follows the cheek round.
        const auto at = [&](float x, float y) {
            // Beyond 0.05 from the middle the patch drops back 0.7 for each unit: the outer end of
            // an eye's white, at 0.059, lies about 0.006 behind its inner end.
            return Vec3{x, centre.y + y, kFaceZ + proud - std::max(0.f, std::abs(x) - 0.05f) * 0.7f};
        };
        const float left = centre.x + half.x, right = centre.x - half.x;
        mesh.paletteSlot = static_cast<int>(paint);
        mesh.Quad(at(left, half.y), at(right, half.y), at(right, -half.y), at(left, -half.y));
    };
    for (const float side : {-1.f, 1.f}) {
        patch(White, {side * 0.041f, 1.783f}, {0.018f, 0.008f}, 0.003f);
        patch(Dark, {side * 0.039f, 1.783f}, {0.009f, 0.009f}, 0.006f);
        patch(Hair, {side * 0.042f, 1.806f}, {0.023f, 0.005f}, 0.006f);
        Shell{{{1.735f, 0, 0}, {1.78f, 0.022f, 0.026f, -0.008f}, {1.805f, 0, 0, -0.012f}},
              3,
              rig::Head,
              0,
              side * 0.104f}
            .AddTo(mesh, Skin);
    }
    patch(Lips, {0, 1.699f}, {0.026f, 0.005f}, 0.001f);

    const Vec3 bridge{0, 1.795f, kFaceZ - 0.004f}, tip{0, 1.74f, kFaceZ + 0.03f};
    const Vec3 right{0.021f, 1.728f, kFaceZ - 0.002f}, left{-right.x, right.y, right.z};
    // The lips left their own slot set, so skin has to be chosen again for the nose.
    mesh.paletteSlot = static_cast<int>(Skin);
    mesh.Triangle(bridge, tip, right);
    mesh.Triangle(bridge, left, tip);
    mesh.Triangle(tip, left, right);
}

void AddPeak(MeshBuilder& mesh, Paint paint, float root, float length) {
    const auto at = [&](float side, bool tip) {
        return tip ? Vec3{side * 0.07f, kBrowY - 0.014f, root + length}
                   : Vec3{side * 0.1f, kBrowY + 0.028f, root - 0.07f};
    };
    mesh.paletteSlot = static_cast<int>(paint);
    mesh.Quad(at(1, false), at(-1, false), at(-1, true), at(1, true));
    // The same quad wound the other way, so that the peak is seen from below as well as from
    // above.
    mesh.Quad(at(-1, false), at(1, false), at(1, true), at(-1, true));
}

void AddCap(MeshBuilder& mesh, int sides) {
    Shell{{{kBrowY, 0.116f, 0.134f}, {1.9f, 0.098f, 0.114f, 0.003f}, {1.94f, 0, 0}},
          sides,
          rig::Head,
          0,
          0,
          0.8f}
        .AddTo(mesh, Headgear);
    AddPeak(mesh, Trim, 0.125f, 0.1f);
}

void AddSunHat(MeshBuilder& mesh, int sides) {
    // The brim's underside. Its rings run outwards and down, which turns its faces to the ground.
    // As a shell of its own it shares no normals with the top, so the rim stays sharp.
    Shell{{{kBrowY + 0.01f, 0.1f, 0.11f}, {kBrowY - 0.005f, 0.22f, 0.235f}}, sides + 2, rig::Head}.AddTo(
        mesh, White);
    Shell{.rings = {{kBrowY - 0.005f, 0.22f, 0.235f},
                    {kBrowY + 0.02f, 0.124f, 0.14f},
                    {kBrowY + 0.05f, 0.12f, 0.136f},
                    {1.945f, 0.104f, 0.118f},
                    {1.955f, 0, 0}},
          .sides = sides + 2,
          .joint = rig::Head}
        .AddBandsTo(mesh, {White, Dark, White, White});
}

void AddHelmet(MeshBuilder& mesh) {
    const Shell dome{.rings = {{1.715f, 0.108f, 0.136f, -0.008f},
                               {kBrowY, 0.128f, 0.152f, -0.004f},
                               {1.89f, 0.122f, 0.138f, -0.004f},
                               {1.942f, 0.078f, 0.09f, -0.004f},
                               {1.962f, 0, 0}},
                     .sides = 10,
                     .joint = rig::Head,
                     .roundness = 0.9f};
    dome.AddTo(mesh, [](int band, int face) -> std::optional<Paint> {
        if (band == 0 && face <= 2) return std::nullopt;
        // With ten sides, face 0 is the front and 5 the back, so the remainder test paints one
        // stripe over the middle. Another number of sides would move it.
        return band >= 1 && face % 5 == 0 ? Trim : Headgear;
    });
    AddPeak(mesh, Headgear, 0.145f, 0.075f);

    constexpr float kBarHeight = 0.011f;
    // Each bar is a ring 0.011 high of which only the front five of eight faces are drawn. Half
    // depths of 0.16 and more keep the bars ahead of the nose's tip at 0.148.
    for (const Shell::Ring bar :
         {Shell::Ring{1.752f, 0.132f, 0.175f}, {1.7f, 0.126f, 0.176f}, {1.645f, 0.11f, 0.16f}}) {
        Shell{{bar, {bar.y + kBarHeight, bar.halfWidth, bar.halfDepth}}, 8, rig::Head, 0, 0, 0.85f}.AddTo(
            mesh, [](int, int face) { return face <= 2 ? std::optional(Steel) : std::nullopt; });
    }
}

void AddDistantHead(MeshBuilder& mesh, bool covered) {
    Shell{{{1.58f, 0.06f, 0.06f}, {1.72f, 0.115f, 0.13f, 0.01f}, {1.85f, 0.12f, 0.135f}, {1.93f, 0, 0}},
          5,
          rig::Head}
        .AddTo(mesh, [&](int band, int face) -> std::optional<Paint> {
            // Band 2 is the crown. Of the five faces below it, the two at the back both fold to 2
            // and take the hair.
            if (band == 2) return covered ? std::nullopt : std::optional(Hair);
            return band == 1 && face == 2 ? Hair : Skin;
        });
}

}  // namespace

void AddPonytail(MeshBuilder& mesh) {
    // The tip moves with the chest and the root with the head, so the hair bends when the head
    // turns.
    Shell{{{1.53f, 0, 0, -0.14f, 1},
           {1.65f, 0.044f, 0.04f, -0.165f, 0.4f},
           {1.76f, 0.03f, 0.034f, -0.145f},
           {1.81f, 0, 0, -0.11f}},
          5,
          rig::Head,
          rig::Chest}
        .AddTo(mesh, Hair);
}

void AddHead(MeshBuilder& mesh, Outfit outfit, Detail detail) {
    const bool covered = outfit != Outfit::Bowler;
    const int hatSides = detail == Detail::Near ? 8 : 5;
    // The face patches and peaks have no shell to give them a joint, so the builder's own has to
    // be set before they are added.
    mesh.skin = {rig::Head};
    if (detail == Detail::Near) {
        AddSkull(mesh, covered);
        AddFace(mesh);
    } else {
        AddDistantHead(mesh, covered);
    }
    if (outfit == Outfit::Batter)
        AddHelmet(mesh);
    else if (outfit == Outfit::Umpire)
        AddSunHat(mesh, hatSides);
    else if (covered)
        AddCap(mesh, hatSides);
}

}  // namespace art
