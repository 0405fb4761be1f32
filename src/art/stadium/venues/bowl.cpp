/*
 * Describes the daylight ground. `Build` lays the field and a full lower ring, then treats its rim
 * in two ways: `BuildGrandstand` stacks suites, boards, an upper tier and sails on the two long
 * sides, while the ends get a low parapet, trees, flags and a scoreboard. Both start from
 * `lower.Back()`, so they follow any change to the lower tier.
 */
#include <cmath>

#include "art/ground_plan.h"
#include "art/stadium/field.h"
#include "art/stadium/scenery.h"
#include "art/stadium/stands.h"

namespace art {

using namespace engine;

namespace {

constexpr Color kConcrete = Color::Hex(0xe9edf2);
constexpr Color kTeal = Color::Hex(0x0f9fc4);
constexpr Color kShade{0.62f, 0.68f, 0.82f};

// Sets no shadow, sun glow or floodlights, so those keep the values that `Lighting` starts with.
void Light(Lighting& light) {
    light.towardsSun = {-0.62f, 0.8f, -0.2f};
    light.sun = {0.5f, 0.47f, 0.4f};
    light.skyLight = {0.68f, 0.71f, 0.76f};
    light.groundLight = {0.72f, 0.73f, 0.74f};
    light.zenith = Color::Hex(0x1661d4);
    light.midSky = Color::Hex(0x5cb0f7);
    light.horizon = Color::Hex(0xd4eeff);
    light.haze = Color::Hex(0xbfe0fb).WithAlpha(0.62f);
    light.hazeDistance = 620;
}

/// A row of white sails, each arched between two ribs.
void BuildSails(Site& site, Arc arc, Vec2 back) {
    constexpr Vec2 kReach{-15, 3.5f};
    ForEachBay(arc, 15, [&](Arc bay, int) {
        const auto sail = [&](Vec2 at) {
            // Zero at both ribs and one midway, so neighbouring sails meet along their edges.
            const float arch = std::sin(at.x * kPi);
            // y runs from the back (0) to the front edge (1). The middle of the front edge ends up
            // 16.5 nearer the pitch and 6.9 higher than `back`.
            const Vec2 point = back + kReach * at.y + Vec2(-1.5f * at.y, 1.6f + 1.8f * at.y) * arch;
            return Heading(Lerp(bay.from, bay.to, at.x)) * point.x + kUp * point.y;
        };
        site.solid.color = kWhite;
        site.solid.Surface(6, 1, sail);
        // Sunlight comes through the cloth, so the underside is not in shadow.
        site.lamps.color = kWhite;
        // The sail tops out 6.9 above its back, so 7 covers the whole of it.
        Graded(site.lamps, {back.y, back.y + 7}, Color::Hex(0xa9bcd6), kWhite, [&] {
            // Running y backwards reverses the winding, so this copy faces down.
            site.lamps.Surface(6, 1, [&](Vec2 at) { return sail({at.x, 1 - at.y}); });
        });
    });
    ForEachBay({arc.from, arc.to + 15}, 15, [&](Arc bay, int) {
        site.At(bay.from, back.x, [&] {
            // `kReach.x` serves as z here, since z points away from the middle: -15 brings the tip
            // over the seats.
            const Vec3 tip{0, back.y + kReach.y, kReach.x};
            const Vec3 masthead{0, back.y + 11, 2};
            site.solid.color = kWhite;
            site.solid.Cone({0, back.y - 5, -0.4f}, masthead, 0.5f, 0.2f, 4);
            site.solid.color = kTeal;
            site.solid.Cylinder(kUp * back.y, tip, 0.3f, 4);
            site.detail.color = kWhite;
            site.detail.Cylinder(masthead, tip, 0.1f, 3);
        });
    });
}

void BuildGrandstand(Site& site, Arc arc, Vec2 foot) {
    BuildSuites(site, arc, foot, 3, kConcrete, Color::Hex(0x2f6f9f));
    BuildSponsorRibbon(site, arc, foot + Vec2(-0.5f, 3), 1.6f);
    // The foot is 4.6 up: 3 of suites and 1.6 of boards.
    const Tier upper{arc, foot + Vec2(-0.5f, 4.6f), 12, kConcrete, kWhite, kShade};
    BuildTier(site, upper);
    Band(site.solid, kTeal, arc, upper.Back() + Vec2(0, 1.5f), upper.Back());
    BuildSails(site, arc, upper.Back() + Vec2(0, 3));
}

void BuildPark(Site& site, Arc arc) {
    RandomSource random(5);
    ForEachBay(arc, 5.5f, [&](Arc plot, int index) {
        // Alternating distances make two staggered rows of trees.
        site.At(plot.from, plan::kStandsRadius + (index % 2 ? 40 : 62),
                [&] { BuildTree(site, random.Range(13.f, 18.f), Color::Hex(0x3f9a3c), random); });
    });
}

void Build(Site& site) {
    BuildOutfield(site, {Color::Hex(0x58a838), Mowing::Chequers, [](Vec3) { return kWhite; }});
    const Tier lower{{},        {plan::kStandsRadius, 1.8f}, 11,
                     kConcrete, kWhite.Shaded(1.08f),        kWhite.Shaded(0.94f)};
    Band(site.solid, kTeal, {}, lower.front, {lower.front.x, 0});
    BuildTier(site, lower);

    // Two grandstands face each other; the ends stay low and open to the city.
    for (const Arc side : {Arc{30, 157.5f}, Arc{210, 337.5f}}) BuildGrandstand(site, side, lower.Back());
    // The second end starts at -22.5 and not at 337.5, because an arc's width is `to - from` and
    // has to be positive.
    for (const Arc end : {Arc{157.5f, 210}, Arc{-22.5f, 30}}) {
        Band(site.solid, kConcrete, end, lower.Back() + Vec2(0, 1.2f), lower.Back());
        BuildPark(site, {end.from - 5, end.to + 10});
        // Five poles stand 3.75 to 18.75 degrees into the gap; the scoreboard is at 34.25, clear
        // of them.
        BuildFlags(site, {end.from + 3.75f, end.from + 22.5f}, lower.Back(), 3.75f);
        site.At((end.from + end.to) / 2 + 8, lower.Back().x + 2,
                [&] { BuildScoreboard(site, 13, 26, kConcrete); });
    }
    for (const float yaw : {36.f, 150.f, 216.f, 330.f, 93.f, 273.f})
        site.At(yaw, lower.Back().x + 20, [&] { BuildFloodlight(site, 47, kConcrete, kClear); });

    BuildLand(site, Color::Hex(0x4f9440));
    BuildSkyline(site, {135, 215}, Color::Hex(0x6fa9e6), Color::Hex(0xeaf6ff));
    BuildSkyline(site, {-40, 35}, Color::Hex(0x7fb2e4), Color::Hex(0xeaf6ff));
    BuildClouds(site, 16, kWhite, Color::Hex(0xc9dff7));
}

}  // namespace

const VenueDesign kBowl{"bowl", Light, Build};

}  // namespace art
