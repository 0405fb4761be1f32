/*
 * Describes the floodlit ground. `Light` sets a dark sky and a dim sun, and `Build` works
 * outwards: the field, a full lower ring, suites and sponsors' boards at its back, two roofed
 * upper tiers, then scoreboards, towers and scenery. Heights chain from `lower.Back()`, so a
 * change to the lower tier moves all that is stacked on it.
 */
#include "art/ground_plan.h"
#include "art/stadium/field.h"
#include "art/stadium/scenery.h"
#include "art/stadium/stands.h"

namespace art {

using namespace engine;

namespace {

constexpr Color kSteel = Color::Hex(0x2b3560);
constexpr Color kCyan = Color::Hex(0x2fe3ff);
constexpr Color kMagenta = Color::Hex(0xff3fb4);
constexpr Color kGlare = Color::Hex(0xbcd8ff);

void Light(Lighting& light) {
    light.towardsSun = {0.55f, 0.85f, -0.5f};
    light.sun = {0.38f, 0.39f, 0.4f};
    light.skyLight = {0.76f, 0.79f, 0.86f};
    light.groundLight = {0.56f, 0.62f, 0.66f};
    light.zenith = Color::Hex(0x040820);
    light.midSky = Color::Hex(0x1c1f66);
    light.horizon = Color::Hex(0x8a3a96);
    light.haze = Color::Hex(0x2c2670).WithAlpha(0.7f);
    light.hazeDistance = 640;
    light.shadow = {0, 0.03f, 0.08f, 0.34f};
    // These are four of the six headings where `Build` puts towers; 90 and 270 have a tower but no
    // entry here.
    for (const float yaw : {30.f, 150.f, 210.f, 330.f})
        light.floodlights.push_back(Heading(yaw) + kUp * 0.85f);
}

/// Brightest in the middle, where every tower is aimed.
Color PoolOfLight(Vec3 at) {
    // Full brightness holds up to 18 from the middle, then fades smoothly to the dim blue, reached
    // 6 beyond the front of the stands.
    return Mix(kWhite.Shaded(1.06f), {0.56f, 0.66f, 0.8f},
               glm::smoothstep(18.f, plan::kStandsRadius + 6, glm::length(at)));
}

void BuildNeon(Site& site, Arc arc, Vec2 at, Color color) {
    Band(site.lamps, color, arc, at + Vec2(-0.2f, 0.22f), at + Vec2(-0.2f, -0.22f));
    // One column through the middle of the halo gives a glow that is even along the band.
    site.glow.uv = {{0.5f, 0}, {0.5f, 1}};
    Band(site.glow, color.WithAlpha(0.7f), arc, at + Vec2(-0.8f, 2), at + Vec2(-0.8f, -2));
    // Later halos on this shared layer need the default mapping back.
    site.glow.uv = {};
}

void BuildRoof(Site& site, Arc arc, Vec2 back) {
    const Vec2 eaves = back + Vec2(0, 3);
    const Vec2 lip = eaves + Vec2(-11, 2.5f);
    // Four strips close the roof: back wall, underside, top and front edge. The order of each pair
    // of points decides which side shows.
    Band(site.solid, kSteel.Shaded(0.6f), arc, eaves, back);
    Band(site.solid, kSteel.Shaded(0.8f), arc, lip, eaves);
    Band(site.solid, kSteel, arc, eaves, lip + Vec2(0, 1.4f));
    Band(site.solid, kSteel, arc, lip + Vec2(0, 1.4f), lip);
    BuildNeon(site, arc, lip + Vec2(0, 1.2f), kCyan);
    BuildFlags(site, arc, lip + Vec2(1, 1), 7.5f);
    ForEachBay(arc, 7.5f, [&](Arc bay, int) {
        Band(site.solid, kSteel.Shaded(1.7f), {bay.from, bay.from + 0.4f}, lip - Vec2(0, 0.2f),
             eaves - Vec2(0, 0.8f));
        // Half a bay along, so that the lamps hang between the ribs.
        site.At(bay.from + 3.75f, lip.x - 1, [&] {
            site.lamps.color = kWhite;
            Panel(site.lamps, kUp * (lip.y - 0.2f), {1.6f, 0.6f});
            site.glow.color = kGlare.WithAlpha(0.8f);
            Panel(site.glow, {0, lip.y - 0.2f, -0.5f}, {8, 6});
        });
    });
}

void Build(Site& site) {
    BuildOutfield(site, {Color::Hex(0x3c9e44), Mowing::Rings, PoolOfLight});
    const Tier lower{
        {}, {plan::kStandsRadius, 2}, 10, Color::Hex(0x6f7cab), {0.84f, 0.86f, 1}, {0.56f, 0.56f, 0.8f}};
    Band(site.solid, kSteel, {}, lower.front, {lower.front.x, 0});
    BuildNeon(site, {}, lower.front, kCyan);
    BuildTier(site, lower);
    BuildSuites(site, {}, lower.Back(), 2.6f, kSteel, Color::Hex(0xffcf7d));
    BuildSponsorRibbon(site, {}, lower.Back() + Vec2(-0.5f, 2.6f), 1.6f);

    // Suites of 2.6 and boards of 1.6 put the balcony 4.2 above the back of the lower tier.
    const Vec2 balcony = lower.Back() + Vec2(-0.5f, 4.2f);
    BuildNeon(site, {}, balcony + Vec2(0, 0.2f), kMagenta);
    // The two arcs leave 30 degrees open round 0 and round 180, where the scoreboards stand.
    for (const Arc side : {Arc{15, 165}, Arc{195, 345}}) {
        const Tier upper{
            side, balcony, 13, Color::Hex(0x4d578a), {0.78f, 0.72f, 0.98f}, {0.36f, 0.37f, 0.62f}};
        BuildTier(site, upper);
        BuildRoof(site, side, upper.Back());
    }
    for (const float yaw : {0.f, 180.f})
        site.At(yaw, balcony.x + 2, [&] { BuildScoreboard(site, balcony.y + 1, 28, kSteel); });
    // The upper tier's 13 rows reach 13.65 beyond the balcony, so masts at 18 stand behind it.
    for (const float yaw : {30.f, 90.f, 150.f, 210.f, 270.f, 330.f})
        site.At(yaw, balcony.x + 18, [&] { BuildFloodlight(site, 45, kSteel.Shaded(1.6f), kGlare); });

    BuildLand(site, Color::Hex(0x10162e));
    BuildSkyline(site, {140, 225}, Color::Hex(0x171b45), Color::Hex(0xffd98c));
    BuildSkyline(site, {-40, 40}, Color::Hex(0x171b45), Color::Hex(0x9fdcff));
    BuildStars(site);
}

}  // namespace

const VenueDesign kArena{"arena", Light, Build};

}  // namespace art
