/*
 * Builds the parts of the stands, either as strips round the middle of the ground or as props in a
 * local frame. `BuildTier` works from a tier's first row to its `Back()`, laying the crowd
 * picture, aisles, back wall, flags and end walls to match that slope. Callers stack further parts
 * by passing one part's top as the next one's `foot`. Random choices are seeded from the layout or
 * a constant, so a stand looks the same each time it is built.
 */
#include "art/stadium/stands.h"

#include <algorithm>
#include <cmath>

#include "art/stadium/crowd.h"
#include "art/stadium/signs.h"
#include "engine/base/random.h"

namespace art {

using namespace engine;

namespace {

constexpr float kSeatWidth = 0.68f;
// How much further out and higher each row lies: 11 rows make 11.55 out and 8.8 up.
constexpr Vec2 kRowStep{1.05f, 0.8f};
constexpr float kBayDegrees = 15;
constexpr float kAisleDegrees = 0.9f;

Vec3 Around(float yaw, Vec2 point) {
    return Heading(yaw) * point.x + kUp * point.y;
}

float Length(Arc arc, float radius) {
    return (arc.to - arc.from) / kDegrees * radius;
}

void BuildSeats(Site& site, const Tier& tier) {
    // Adding 360 keeps the sum positive for arcs that start below zero, as a negative float has no
    // defined unsigned value: -30 + 1.4 + 360 gives seed 331.
    RandomSource random(static_cast<uint64_t>(tier.arc.from + tier.front.y + 360));
    const float middleRadius = (tier.front.x + tier.Back().x) / 2;
    // Narrow strips, or the picture would shear where the rows grow longer.
    ForEachBay(tier.arc, kBayDegrees / 2, [&](Arc strip, int) {
        const Vec2 crowd{kCrowdSeats, kCrowdRows};
        const Vec2 first(random.Range(0, kCrowdSeats), random.Range(0, kCrowdRows));
        // As many seats as fit the strip: 7.5 degrees at a radius of 80 is 10.5 long, which makes
        // 15.
        const Vec2 count(std::round(Length(strip, middleRadius) / kSeatWidth), tier.rows);
        // The window starts at a random seat and may run past 1, so it counts on the picture
        // repeating.
        site.crowd.uv = {first / crowd, (first + count) / crowd};
        Band(site.crowd, kWhite, strip, tier.Back(), tier.front);
    });
}

/// Supporters' flags held up here and there over the front rows: a trimming, so the lowest quality goes
/// without.
void BuildCrowdFlags(Site& site, const Tier& tier) {
    constexpr uint32_t kColors[] = {0xe8322e, 0xffd21f, 0x1e6fe8, 0x1fb35a, 0xff8a1c, 0xf4f4f0, 0x7a3fe0};
    constexpr float kFlagDegrees = 2.5f;
    constexpr float kRaisedShare = 0.6f;
    // The keenest sit at the front, where the cameras see them.
    constexpr int kFrontRows = 5;
    constexpr Vec2 kCloth{1.3f, 0.8f};
    constexpr float kPoleHeight = 2.2f;
    RandomSource random(static_cast<uint64_t>(tier.arc.from + tier.front.x + 720));
    ForEachBay(tier.arc, kFlagDegrees, [&](Arc bay, int) {
        // Leaves only this bay without a flag, so about six bays in ten have one.
        if (random.Value() > kRaisedShare) return;
        const float yaw = random.Range(bay.from, bay.to);
        // The added half puts the pole in the middle of a row; a tier of fewer than five rows
        // narrows the choice.
        const Vec2 seat =
            tier.front +
            kRowStep * (static_cast<float>(random.Range(0, std::min(tier.rows, kFrontRows))) + 0.5f);
        const Color cloth = Color::Hex(kColors[random.Range(0, static_cast<int>(std::size(kColors)))]);
        // Half of them fly to the left; each ripples once along its length.
        const float side = random.Value() < 0.5f ? -1 : 1;
        const float ripple = random.Range(-0.35f, 0.35f);
        site.At(yaw, seat.x, [&] {
            const Vec3 foot{0, seat.y, 0};
            const Vec3 top = foot + kUp * kPoleHeight;
            site.detail.color = Color::Hex(0xd8dde6);
            Panel(site.detail, foot + kUp * (kPoleHeight / 2), {0.07f, kPoleHeight});
            const Vec3 middle = top + Vec3{side * kCloth.x / 2, 0, ripple};
            const Vec3 tip = top + Vec3{side * kCloth.x, -0.1f, 0};
            const Vec3 drop = -kUp * kCloth.y;
            site.detail.color = cloth;
            // A flag flying left has its winding reversed, so the cloth needs the double-sided
            // material of the trimmings.
            site.detail.Quad(top, middle, middle + drop, top + drop);
            site.detail.color = cloth.Shaded(0.85f);
            site.detail.Quad(middle, tip, tip + drop, middle + drop);
        });
    });
}

void BuildEndWalls(MeshBuilder& b, const Tier& tier) {
    const Vec2 parapet{0, 0.9f};
    const Vec2 outline[] = {
        tier.front + parapet, tier.Back() + parapet, {tier.Back().x, 0}, {tier.front.x, 0}};
    b.color = tier.concrete;
    for (const float yaw : {tier.arc.from, tier.arc.to}) {
        const auto corner = [&](int index) { return Around(yaw, outline[index]); };
        b.Quad(corner(0), corner(1), corner(2), corner(3));
        // The same wall with its corners in reverse order, so that it shows from both sides.
        b.Quad(corner(3), corner(2), corner(1), corner(0));
    }
}

}  // namespace

Vec2 Tier::Back() const {
    return front + kRowStep * static_cast<float>(rows);
}

void BuildTier(Site& site, const Tier& tier) {
    const Vec2 back = tier.Back();
    const Vec2 heights{tier.front.y, back.y};
    Graded(site.crowd, heights, tier.frontLight, tier.backLight, [&] { BuildSeats(site, tier); });
    Graded(site.lamps, heights, tier.frontLight, tier.backLight, [&] {
        // Lifts the aisles just clear of the crowd strips they cross, or the two would fight for
        // the same depth.
        const Vec2 lift{-0.15f, 0.05f};
        ForEachBay(tier.arc, kBayDegrees, [&](Arc bay, int) {
            Band(site.lamps, tier.concrete.Shaded(0.8f), {bay.from, bay.from + kAisleDegrees}, back + lift,
                 tier.front + lift);
        });
    });
    // Given from the ground up, which turns its front away from the pitch.
    Band(site.solid, tier.concrete, tier.arc, {back.x + 0.2f, 0}, {back.x + 0.2f, back.y});
    BuildCrowdFlags(site, tier);
    if (tier.arc.to - tier.arc.from < 360) BuildEndWalls(site.solid, tier);
}

void BuildSponsorRibbon(Site& site, Arc arc, Vec2 foot, float height) {
    const int first = static_cast<int>(foot.y + arc.from + 360);
    // Whole boards to a facet, or whole facets to a board, so that they follow the wall they hang on.
    const float degrees =
        height * kSponsorBoardAspect / foot.x * kDegrees > 11 ? kBayDegrees : kBayDegrees / 2;
    // A board 1.6 high should be 11.2 long. At a radius of 50 that is 12.8 degrees, so 15 is used;
    // at 80 it is 8, so 7.5 is.
    ForEachBay(arc, degrees, [&](Arc board, int index) {
        site.sponsors.uv = SponsorBoard(first + index);
        // Passing the layer's own colour keeps a tint that the venue has set.
        Band(site.sponsors, site.sponsors.color, board, foot + Vec2(0, height), foot);
    });
}

void BuildSuites(Site& site, Arc arc, Vec2 foot, float height, Color wall, Color glass) {
    Band(site.solid, wall, arc, foot + Vec2(0, height), foot);
    RandomSource random(3);
    const Vec2 sill = foot + Vec2(-0.3f, height * 0.18f);
    const Vec2 lintel = foot + Vec2(-0.3f, height * 0.85f);
    Graded(site.lamps, {sill.y, lintel.y}, kWhite.Shaded(0.7f), kWhite, [&] {
        ForEachBay(arc, 2.5f, [&](Arc window, int) {
            Band(site.lamps, glass.Shaded(random.Range(0.75f, 1.1f)),
                 {window.from + 0.15f, window.to - 0.15f}, lintel, sill);
        });
    });
}

void BuildFloodlight(Site& site, float height, Color mast, Color glare) {
    constexpr int kColumns = 6, kRows = 4;
    constexpr float kSpacing = 1.9f;
    site.solid.color = mast;
    site.solid.Cone(Vec3{0}, kUp * height, 1.2f, 0.55f, 6);

    const Vec3 head{0, height, -1};
    // A negative turn about x tips the front, which faces -z, down towards the pitch.
    const Quat tilt = AngleAxis(-18, kRight);
    site.solid.Placed(head, tilt, [&] {
        site.solid.color = mast.Shaded(0.55f);
        site.solid.Box(Vec3{0}, {kColumns * kSpacing + 0.7f, kRows * kSpacing + 0.7f, 0.6f});
    });
    site.lamps.Placed(head, tilt, [&] {
        site.lamps.color = glare.a > 0 ? kWhite : Color::Hex(0xe6f0fa);
        // Counts along a row, then up. The subtraction centres the grid, so columns run from -4.75
        // to 4.75 and rows from -2.85 to 2.85.
        for (int lamp = 0; lamp < kColumns * kRows; ++lamp) {
            const Vec2 place =
                (Vec2(lamp % kColumns, lamp / kColumns) - Vec2(kColumns - 1, kRows - 1) / 2.f) * kSpacing;
            Panel(site.lamps, {place, -0.45f}, Vec2{kSpacing * 0.74f});
        }
    });
    if (glare.a <= 0) return;
    site.glow.color = glare;
    Panel(site.glow, head - kForward * 4.f, {52, 44});
    // A wide, flat second halo adds a streak across the first.
    Panel(site.glow, head - kForward * 4.f, {76, 7});
}

void BuildScoreboard(Site& site, float footHeight, float width, Color frame) {
    constexpr float kBorder = 0.7f;
    const float height = width / kScoreboardAspect;
    for (const float side : {-0.3f, 0.3f}) Block(site.solid, frame, {side * width, 0, 1}, {1, footHeight, 1});
    Block(site.solid, frame, {0, footHeight, 1}, {width + 2 * kBorder, height + 2 * kBorder, 1.6f});
    // The block's front is at z = 0.2, so the picture stands just ahead of it.
    Panel(site.scoreboard, {0, footHeight + kBorder + height / 2, 0}, {width, height});
}

void BuildFlags(Site& site, Arc arc, Vec2 foot, float degrees) {
    constexpr uint32_t kColors[] = {0xe8322e, 0xffd21f, 0x1e6fe8, 0x1fb35a, 0xff8a1c};
    ForEachBay(arc, degrees, [&](Arc bay, int index) {
        // Only the start of each bay gets a pole, so the end of the arc has none.
        site.At(bay.from, foot.x, [&] {
            const Vec3 top = kUp * (foot.y + 5.5f);
            site.detail.color = kWhite;
            Panel(site.detail, top - kUp * 2.75f, {0.18f, 5.5f});
            site.detail.color = Color::Hex(kColors[index % std::size(kColors)]).Shaded(1.3f);
            site.detail.Triangle(top, top + Vec3(3.4f, -1.2f, 0), top - kUp * 2.f);
        });
    });
}

}  // namespace art
