/*
 * Lays the playing area in layers: grass, rope and boards go into the site's shared builders,
 * while the pitch and the markings become transparent objects of their own just above. Mowing
 * stripes, dry patches and shade are baked into the grass's vertex colours, and the grain comes
 * from a repeating texture through the coordinates set here. The pitch and marking meshes are
 * static, so each stadium reuses them.
 */
#include "art/stadium/field.h"

#include <cmath>

#include "art/ground_plan.h"
#include "art/stadium/paint.h"
#include "art/stadium/signs.h"
#include "art/stadium/stands.h"
#include "engine/render/mesh_renderer.h"

namespace art {

using namespace engine;
using namespace plan;

namespace {

constexpr float kGrassRadius = kStandsRadius + 2;
constexpr float kMownWidth = 5.5f;
constexpr float kMownContrast = 0.055f;
constexpr float kGrassTileSize = 9;
constexpr Vec2 kPitchSize{kPitchWidth + 0.8f, 2 * kStumpsZ + 5};
// Grass lies at 0, the pitch at 0.012 and the markings at 0.022, so that the surfaces don't fight
// for the same depth.
constexpr float kPitchHeight = 0.012f;
constexpr float kMarkingHeight = 0.022f;

float MownShade(int band) {
    // An odd negative band leaves -1, which still counts as true, so the stripes alternate
    // unbroken across the middle.
    return 1 + (band % 2 ? kMownContrast : -kMownContrast);
}

void MowStraight(MeshBuilder& b, const Turf& turf) {
    const int reach = static_cast<int>(std::ceil(kGrassRadius / kMownWidth));
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const Vec3 centre = Vec3(column, 0, row) * kMownWidth;
            if (glm::length(centre) > kGrassRadius + kMownWidth * 0.7f) continue;
            const float crossing = turf.mowing == Mowing::Chequers ? MownShade(column) : 1;
            // Columns count for 70% of rows, so chequers come in four shades, from 0.945 * 0.9615
            // = 0.909 to 1.055 * 1.0385 = 1.096.
            b.color = turf.color.Shaded(MownShade(row) * Lerp(1.f, crossing, 0.7f));
            b.Rectangle(centre, Vec2{kMownWidth});
        }
    }
}

void MowRings(MeshBuilder& b, const Turf& turf) {
    for (int ring = 0; ring * kMownWidth < kGrassRadius; ++ring) {
        b.color = turf.color.Shaded(MownShade(ring));
        b.Ring(Vec3{0}, ring * kMownWidth, (ring + 1) * kMownWidth, 48);
    }
}

void BuildGrass(MeshBuilder& b, const Turf& turf) {
    b.Edited(
        [&] { turf.mowing == Mowing::Rings ? MowRings(b, turf) : MowStraight(b, turf); },
        [&](Vertex& vertex) {
            // Dryness is full inside half of an 11 by 20 ellipse and gone at one and a half times
            // it, so along x it fades from 5.5 to 16.5.
            const Vec2 onMap{vertex.position.x, vertex.position.z};
            // The close-cut square in the middle is drier.
            const float dryness = Clamp01(1.5f - glm::length(onMap / Vec2(11, 20))) * 0.3f;
            vertex.color =
                Mix(vertex.color, Color::Hex(0xb4c060), dryness).Shaded(1 + 0.04f * Noise(onMap / 13.f)) *
                turf.light(vertex.position);
            vertex.uv = onMap / kGrassTileSize;
        });
}

void BuildRope(MeshBuilder& b) {
    constexpr float kCushion = 0.26f;
    b.smooth = false;
    // Bays of 3.75 degrees make 96 cushions to the circle, an even number, so the colours still
    // alternate where it closes.
    ForEachBay({}, 3.75f, [&](Arc cushion, int index) {
        b.color = Color::Hex(index % 2 ? 0xf4f4f0 : 0xd5dfee);
        b.Lathe({{kRopeRadius + kCushion, 0}, {kRopeRadius, kCushion}, {kRopeRadius - kCushion, 0}}, 1,
                cushion);
    });
    b.smooth = true;
}

/// Bare, pale clay, worn darker where the batters stand and the bowlers land.
Color PitchColor(Vec2 uv) {
    const Vec2 at = (uv - 0.5f) * kPitchSize;
    // Folding both ends and both sides into one quarter lets each patch below be given once and
    // show up symmetrically.
    const Vec2 folded = glm::abs(at);
    const float grain = Noise(at * Vec2(26, 14)) * 0.5f + Noise(at * Vec2(7, 3)) * 0.5f;
    const float streaks = Noise(at * Vec2(3.2f, 0.22f));
    const auto patch = [&](Vec2 centre, Vec2 radii) {
        return Clamp01(1.1f - glm::length((folded - centre) / radii) + grain * 0.45f);
    };
    Color color = Color::Hex(0xd2b982).Shaded(1 + grain * 0.035f + streaks * 0.025f);
    const float grassiness = glm::smoothstep(0.5f, 1.15f, folded.x / (kPitchWidth / 2) + streaks * 0.15f);
    color = Mix(color, Color::Hex(0xadb866), grassiness * 0.6f);
    const float wear = std::max({patch({0, kCreaseZ + 0.2f}, {1.2f, 0.9f}),
                                 patch({0.95f, kCreaseZ - 1.3f}, {0.6f, 2.4f}) * 0.8f,
                                 patch({0, kCreaseZ - 5.5f}, {0.8f, 3}) * 0.3f});
    color = Mix(color, Color::Hex(0xa67c48), wear * 0.75f);
    // Distance to the edge, in units of 0.45 across and 1.2 along. Across, the clay is clear up to
    // about 0.11 from the edge and solid from 0.45, with the grain making the border ragged.
    const Vec2 inside = (kPitchSize / 2.f - folded) / Vec2(0.45f, 1.2f);
    return color.WithAlpha(glm::smoothstep(0.25f, 1.f, std::min(inside.x, inside.y) + grain * 0.15f));
}

void BuildMarkings(MeshBuilder& b) {
    // Lines across the pitch are seen edge on, so they are painted wider.
    constexpr float kAcross = 0.11f;
    constexpr float kAlong = 0.07f;
    constexpr float kReturnX = kPitchWidth * 0.38f;
    constexpr float kReturnLength = kStumpsZ - kCreaseZ + 1.2f;
    for (const float end : {-1.f, 1.f}) {
        b.Rectangle({0, kMarkingHeight, end * kCreaseZ}, {kPitchWidth + 0.4f, kAcross});
        b.Rectangle({0, kMarkingHeight, end * kStumpsZ}, {2 * kReturnX, kAcross});
        for (const float side : {-1.f, 1.f})
            b.Rectangle({side * kReturnX, kMarkingHeight, end * (kCreaseZ + kReturnLength / 2)},
                        {kAlong, kReturnLength});
    }
    ForEachBay({}, 5, [&](Arc gap, int) {
        b.Ring(kUp * kMarkingHeight, kInnerRingRadius - 0.16f, kInnerRingRadius + 0.16f, 1,
               {gap.from, gap.from + 2});
    });
}

}  // namespace

void BuildOutfield(Site& site, const Turf& turf) {
    BuildGrass(site.grass, turf);
    BuildRope(site.solid);
    constexpr float kBoardHeight = 1.2f;
    BuildSponsorRibbon(site, {}, {kBoardsRadius, 0}, kBoardHeight);
    site.solid.color = Color::Hex(0x222b3d);
    site.solid.Lathe({{kBoardsRadius + 0.9f, 0}, {kBoardsRadius + 0.1f, kBoardHeight}}, 48);
}

const TexturePtr& GrassTexture() {
    static const auto texture = Texture::Painted(
        [] {
            Bitmap bitmap({256, 256});
            bitmap.Paint([](Vec2 uv) {
                // Each noise period equals its scale, so the right edge of the picture meets the
                // left and the tile repeats without a seam.
                const float blades = Noise(uv * 128.f, 128) * 0.05f + Noise(uv * 48.f, 48) * 0.03f;
                const float clumps = Noise(uv * 12.f, 12) * 0.018f;
                return Color{0.91f + blades * 1.2f + clumps * 1.6f, 0.92f + blades + clumps, 0.9f + blades};
            });
            return bitmap;
        },
        {.repeat = true});
    return texture;
}

void AddPitch(Object& stadium) {
    static const auto strip = Mesh::Make([](MeshBuilder& b) { b.Rectangle(kUp * kPitchHeight, kPitchSize); });
    static const auto markings = Mesh::Make(BuildMarkings);
    static const auto clay = Texture::Painted([] {
        Bitmap bitmap({192, 512});
        bitmap.Paint(PitchColor);
        return bitmap;
    });
    stadium.AddChild("pitch").Add<MeshRenderer>(
        strip, Material{.texture = clay, .blend = Blend::Transparent, .order = -4});
    stadium.AddChild("markings")
        .Add<MeshRenderer>(
            markings, Material{.color = kWhite.WithAlpha(0.9f), .blend = Blend::Transparent, .order = -3});
}

}  // namespace art
