/*
 * Describes the old ground in evening light. `Build` shares the ring out between covered stands,
 * open terraces and the pavilion, then surrounds it with trees, hills and a low sun. The pavilion
 * is modelled in the frame that `Site::At` sets up, with its front wall at z = 0 and its balconies
 * at negative z, towards the pitch. `HippedRoof` and `BuildWindows` are its shared pieces, and the
 * roof also serves the tower in the countryside.
 */
#include <cmath>

#include "art/ground_plan.h"
#include "art/stadium/field.h"
#include "art/stadium/scenery.h"
#include "art/stadium/stands.h"

namespace art {

using namespace engine;

namespace {

constexpr Color kBrick = Color::Hex(0xcc6a42);
constexpr Color kCream = Color::Hex(0xfff4dc);
constexpr Color kRoofGreen = Color::Hex(0x2f7a62);
constexpr Color kTile = Color::Hex(0x9c4030);
constexpr Color kLampLit = Color::Hex(0xffd98a);
constexpr Color kEveningLight{1.1f, 0.98f, 0.82f};
constexpr float kSunYaw = 228;

void Light(Lighting& light) {
    // The light comes from a heading of 248, about 29 degrees above the horizon. `LongShadows`
    // uses the same heading, so the two must change together.
    light.towardsSun = Heading(kSunYaw + 20) + kUp * 0.55f;
    light.sun = {0.7f, 0.55f, 0.28f};
    light.skyLight = {0.74f, 0.7f, 0.7f};
    light.groundLight = {0.92f, 0.8f, 0.64f};
    light.zenith = Color::Hex(0x4a68b8);
    light.midSky = Color::Hex(0xeeb09a);
    light.horizon = Color::Hex(0xffd27e);
    light.sunGlow = {0.3f, 0.24f, 0.02f};
    light.haze = Color::Hex(0xf8c48e).WithAlpha(0.72f);
    light.hazeDistance = 620;
    light.shadow = {0.06f, 0.05f, 0.16f, 0.4f};
}

/// The trees on the sun's side throw long, ragged shade over the outfield.
Color LongShadows(Vec3 at) {
    const Vec3 sunwards = Heading(kSunYaw + 20);
    // A wave across the sun's direction, about 21 from crest to crest, shifts the edge of the
    // shade by up to 7 either way.
    const float raggedness = 7 * std::sin(glm::dot(at, glm::cross(sunwards, kUp)) * 0.3f);
    // Where the wave is zero, shade begins 30 from the middle on the sun's side, is half there at
    // 37 and full at 44.
    return Mix(kWhite, {0.6f, 0.7f, 0.86f}, glm::smoothstep(30.f, 44.f, glm::dot(at, sunwards) + raggedness));
}

/// A roof that slopes on all four sides, up to a ridge along x.
void HippedRoof(MeshBuilder& b, Color color, Vec3 foot, Vec3 size) {
    // Half the ridge's length: a roof of 47 by 17 gets 15, so its ends slope as steeply as its
    // sides. A square base gives 0, which makes a pyramid.
    const float ridge = std::max(0.f, size.x - size.z) / 2;
    const auto eaves = [&](float x, float z) { return foot + Vec3(x, 0, z) * size / 2.f; };
    b.color = color;
    // Each pass makes one long slope and one end. Both signs flip together, which amounts to a
    // half turn, so the winding stays right.
    for (const float side : {-1.f, 1.f}) {
        const Vec3 left = foot + Vec3(side * ridge, size.y, 0);
        const Vec3 right = foot + Vec3(-side * ridge, size.y, 0);
        b.Quad(left, right, eaves(-side, side), eaves(side, side));
        b.Triangle(left, eaves(side, side), eaves(side, -side));
    }
}

void BuildWindows(Site& site, Vec3 middle, int count, float spacing) {
    for (int window = 0; window < count; ++window) {
        // Centres the row on `middle`: 11 windows spaced by 4 run from -20 to 20.
        const Vec3 at = middle + kRight * (window - (count - 1) / 2.f) * spacing;
        site.solid.color = kCream;
        Panel(site.solid, at - kForward * 0.1f, {2, 2.9f});
        // Every third pane, counting from the second, is dark.
        site.lamps.color = window % 3 == 1 ? Color::Hex(0x54506a) : kLampLit;
        Panel(site.lamps, at - kForward * 0.2f, {1.4f, 2.3f});
    }
}

void BuildClockTower(Site& site, Vec3 foot) {
    Block(site.solid, kCream, foot, {6, 8, 6});
    HippedRoof(site.solid, kRoofGreen, foot + kUp * 8.f, {7.6f, 6, 7.6f});
    // Starts half a unit below the roof's peak, which is 14 above `foot`, so that no gap shows.
    Block(site.solid, kCream, foot + kUp * 13.5f, {0.25f, 4, 0.25f});
    const Vec3 dial = foot + Vec3(0, 5, -3);
    site.solid.color = Color::Hex(0x1d2a44);
    site.solid.Cylinder(dial, dial - kForward * 0.2f, 2.2f, 16);
    site.lamps.color = kLampLit;
    // The hands show three o'clock and lie 0.15 in front of the dial's face.
    Panel(site.lamps, dial + Vec3(0, 0.75f, -0.35f), {0.3f, 1.9f});
    Panel(site.lamps, dial + Vec3(0.5f, 0, -0.35f), {1.3f, 0.3f});
}

void BuildPavilion(Site& site) {
    constexpr float kWidth = 44, kStorey = 4.8f, kDepth = 12, kBalcony = 2.6f;
    constexpr float kEaves = 3 * kStorey;
    Block(site.solid, kBrick, {0, 0, kDepth / 2}, {kWidth, kEaves, kDepth});
    // Reaches from z = -3.5 to 13.5, so it covers the balconies, which end at -2.6.
    HippedRoof(site.solid, kTile, {0, kEaves, kDepth / 2 - 1}, {kWidth + 3, 6, kDepth + 5});
    for (int storey = 0; storey < 3; ++storey) {
        BuildWindows(site, kUp * (storey * kStorey + 2.7f), 11, 4);
        Block(site.solid, kCream, {0, (storey + 1) * kStorey - 0.5f, -kBalcony / 2},
              {kWidth, storey < 2 ? 1.3f : 0.6f, kBalcony});
    }
    // Posts run from -22 to 22 in steps of 4, and so fall midway between the windows.
    for (float x = -kWidth / 2; x <= kWidth / 2; x += 4)
        Block(site.solid, kCream, {x, 0, -kBalcony}, {0.4f, kEaves, 0.4f});
    for (const float side : {-1.f, 1.f}) {
        // Each side tower overlaps the main block by 0.5, which closes the joint.
        const float x = side * (kWidth / 2 + 3.5f);
        Block(site.solid, kBrick.Shaded(1.08f), {x, 0, 1}, {8, kEaves + kStorey, 9});
        Block(site.solid, kCream, {x, kEaves + kStorey - 0.5f, 1}, {8.8f, 0.7f, 9.8f});
        HippedRoof(site.solid, kRoofGreen, {x, kEaves + kStorey + 0.2f, 1}, {10, 6, 10});
        for (int storey = 0; storey < 4; ++storey)
            BuildWindows(site, {x, storey * kStorey + 2.5f, -3.5f}, 2, 3.4f);
    }
    BuildClockTower(site, {0, kEaves + 3, 2});
}

void BuildCoveredStand(Site& site, Arc arc) {
    const Tier tier{arc, {plan::kStandsRadius, 1.4f}, 9, kCream, kEveningLight, {0.6f, 0.52f, 0.56f}};
    BuildTier(site, tier);
    const Vec2 eaves{tier.front.x + 2, tier.Back().y + 2.6f};
    const Vec2 ridge{tier.Back().x - 2, eaves.y + 3.6f};
    const Vec2 rear{tier.Back().x + 0.3f, eaves.y};
    Band(site.solid, kBrick.Shaded(0.55f), arc, {tier.Back().x, eaves.y}, tier.Back());
    // The order of points makes this strip face down, as a ceiling, and the next one face up, as
    // the rear slope.
    Band(site.solid, kRoofGreen.Shaded(0.5f), arc, eaves, rear);
    Band(site.solid, kRoofGreen, arc, rear, ridge);
    Band(site.solid, kCream, arc, eaves, eaves - Vec2(0, 0.8f));
    ForEachBay(arc, 2.5f, [&](Arc sheet, int index) {
        Band(site.solid, kRoofGreen.Shaded(index % 2 ? 1.f : 1.12f), sheet, ridge, eaves);
    });
    // One bay is added because only `bay.from` gets a post: the extra one stands at `arc.to`.
    ForEachBay({arc.from, arc.to + 7.5f}, 7.5f, [&](Arc bay, int) {
        site.At(bay.from, eaves.x, [&] { Block(site.solid, kCream, Vec3{0}, {0.35f, eaves.y, 0.35f}); });
    });
    BuildFlags(site, arc, ridge, 7.5f);
}

void BuildMarquee(Site& site, Color stripe) {
    constexpr int kStripes = 12;
    // Shades each stripe as a flat face. It is set back below because the whole site shares this
    // mesh.
    site.solid.smooth = false;
    // The number of stripes is even, so the two colours alternate all the way round.
    ForEachBay({}, 360.f / kStripes, [&](Arc cloth, int index) {
        site.solid.color = index % 2 ? stripe : kCream;
        site.solid.Lathe({{5, 0}, {5, 6.4f}, {1.6f, 8.4f}, {0, 11}}, 1, cloth);
    });
    site.solid.smooth = true;
}

/// Low open seating, with tents behind it.
void BuildTerrace(Site& site, Arc arc) {
    BuildTier(site, {arc, {plan::kStandsRadius, 1.4f}, 5, kCream, kEveningLight, kEveningLight});
    ForEachBay(arc, 11, [&](Arc plot, int index) {
        // The five rows end 5.25 out and a tent has a radius of 5, so a tent centred at 12 stands
        // clear of them.
        site.At((plot.from + plot.to) / 2, plan::kStandsRadius + 12,
                [&] { BuildMarquee(site, Color::Hex(index % 2 ? 0x2d62b8 : 0xd8402f)); });
    });
}

void BuildCountryside(Site& site) {
    constexpr uint32_t kLeaves[] = {0x4c8a2e, 0x3a7434, 0x6f9a2c, 0x35682f, 0xb0902a};
    RandomSource random(11);
    ForEachBay({}, 6.5f, [&](Arc plot, int index) {
        const float height = random.Range(17.f, 28.f);
        const Color leaves = Color::Hex(kLeaves[random.Range(0, static_cast<int>(std::size(kLeaves)))]);
        site.At(plot.from, plan::kStandsRadius + (index % 2 ? 29 : 42),
                [&] { BuildTree(site, height, leaves, random); });
    });
    site.At(140, 170, [&] {
        Block(site.solid, Color::Hex(0xd9c3a0), Vec3{0}, {9, 36, 9});
        HippedRoof(site.solid, Color::Hex(0x6d6a80), kUp * 36.f, {10, 26, 10});
    });
    BuildLand(site, Color::Hex(0x5c8f36));
    BuildHills(site, 330, 50, Color::Hex(0x2f7040));
    BuildHills(site, 520, 100, Color::Hex(0x5a6a9a));
    BuildClouds(site, 13, Color::Hex(0xfff0d0), Color::Hex(0xf29a80));
    site.At(kSunYaw, 600, [&] {
        site.glow.color = Color::Hex(0xffc060);
        // The two squares add up where they overlap, so the glow is brightest in the middle.
        for (const float size : {110.f, 70.f}) Panel(site.glow, kUp * 150.f, Vec2{size});
    });
}

void Build(Site& site) {
    // Has to come before any boards are added, since a builder's colour goes into what is made
    // after it.
    site.sponsors.color = {1, 0.94f, 0.84f};
    BuildOutfield(site, {Color::Hex(0x68a834), Mowing::Stripes, LongShadows});
    Band(site.solid, kCream, {}, {plan::kStandsRadius, 1.4f}, {plan::kStandsRadius, 0});
    site.At(180, plan::kStandsRadius + 5, [&] { BuildPavilion(site); });
    // Stands and terraces together leave 157.5 to 202.5 free for the pavilion at 180.
    for (const Arc arc : {Arc{-30, 30}, Arc{75, 120}, Arc{255, 300}}) BuildCoveredStand(site, arc);
    for (const Arc arc : {Arc{30, 75}, Arc{120, 157.5f}, Arc{202.5f, 255}, Arc{300, 330}})
        BuildTerrace(site, arc);
    // Both stand behind terraces, whose last row tops out at 5.4, so a foot of 7 lifts the screen
    // above it.
    for (const float yaw : {45.f, 214.f})
        site.At(yaw, plan::kStandsRadius + 6, [&] { BuildScoreboard(site, 7, 19, kRoofGreen.Shaded(0.7f)); });
    BuildCountryside(site);
}

}  // namespace

const VenueDesign kPavilion{"pavilion", Light, Build};

}  // namespace art
