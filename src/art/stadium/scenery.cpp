/*
 * Fills the view beyond the stands by adding land, hills, towers, trees, clouds and stars to the
 * site's builders. Skyline, clouds and stars seed their own generators from an argument or a
 * constant, so they come out the same each time. Clouds pick one of the kinds stacked in
 * CloudTexture through their texture coordinates, so BuildClouds and CloudColor must agree on that
 * layout.
 */
#include "art/stadium/scenery.h"

#include <array>
#include <cmath>

#include "art/ground_plan.h"
#include "art/stadium/paint.h"

namespace art {

using namespace engine;

namespace {

constexpr float kSkyRadius = 640;
constexpr int kCloudKinds = 4;

void BuildTower(Site& site, Vec3 size, Color walls, Color windows, RandomSource& random) {
    constexpr float kStorey = 6;
    Block(site.solid, walls.Shaded(random.Range(0.8f, 1.15f)), Vec3{0}, size);
    if (random.Value() < 0.5f) Block(site.solid, walls, kUp * size.y, {size.x * 0.55f, 7, size.z * 0.55f});
    if (random.Value() < 0.3f) Block(site.solid, walls, kUp * size.y, {1, 22, 1});
    // Floors are lit from the top down, stopping above 8: a tower of 60 has eight rows, from 55.8
    // to 13.8.
    for (float y = size.y - kStorey * 0.7f; y > 8; y -= kStorey) {
        const float width = size.x * 0.84f * (random.Value() < 0.5f ? 1 : random.Range(0.3f, 0.8f));
        site.lamps.color = Mix(walls, windows, random.Range(0.45f, 1.f));
        Panel(site.lamps, {(size.x * 0.84f - width) * random.Range(-0.5f, 0.5f), y, -size.z / 2 - 0.6f},
              {width, kStorey * 0.36f});
    }
}

constexpr int kPuffs = 7;
/// For each kind of cloud, the radius of each puff, from left to right.
using PuffRadii = std::array<std::array<float, kPuffs>, kCloudKinds>;

PuffRadii MeasurePuffs() {
    PuffRadii radii{};
    for (int kind = 0; kind < kCloudKinds; ++kind) {
        for (int puff = -3; puff <= 3; ++puff) {
            radii[kind][puff + 3] =
                0.4f - 0.075f * std::abs(puff) + 0.11f * Noise({puff * 3.f, static_cast<float>(kind) * 5});
        }
    }
    return radii;
}

/// A heap of puffs on a flat base; the kinds lie one under another.
Color CloudColor(Vec2 uv, const PuffRadii& radii) {
    // The whole part picks the kind and the rest becomes a height from the base: 0.3 * 4 = 1.2
    // gives kind 1 at height 0.8. uv.y must stay below 1, or the kind would run past the table.
    const float kind = std::floor(uv.y * kCloudKinds);
    const Vec2 at{(uv.x - 0.5f) * 3, 1 - glm::fract(uv.y * kCloudKinds)};
    float density = -1;
    for (int puff = -3; puff <= 3; ++puff) {
        const float radius = radii[static_cast<int>(kind)][puff + 3];
        const Vec2 centre{puff * 0.36f, 0.12f + radius * 0.75f};
        density = std::max(density, radius - glm::distance(at, centre));
    }
    const Vec2 sample = at + kind * 7;
    const float billow = Noise(sample * 7.f) * 0.035f + Noise(sample * 17.f) * 0.015f;
    const float alpha =
        glm::smoothstep(0.f, 0.09f, density + billow) * glm::smoothstep(0.1f, 0.27f, at.y + billow);
    return kWhite.Shaded(0.97f + billow).WithAlpha(alpha);
}

}  // namespace

void BuildLand(Site& site, Color color) {
    site.solid.color = color;
    // Lies 0.1 under the grass, which reaches 2 past the stands' radius, so the two overlap by 3
    // without a gap.
    site.solid.Ring(kUp * -0.1f, plan::kStandsRadius - 1, 200, 24);
    site.solid.Ring(kUp * -0.1f, 200, kSkyRadius, 24);
}

void BuildHills(Site& site, float radius, float height, Color color) {
    constexpr int kPeaks = 14;
    site.solid.color = color;
    site.solid.Surface(kPeaks * 4, 1, [&](Vec2 at) {
        // The period matches kPeaks, so the crest joins up after a full circle. It ranges from 0.3
        // to 1 of the height, and the radius shifts the pattern so that ranges at different
        // distances needn't look alike.
        const float crest = height * (0.65f + 0.35f * Noise({at.x * kPeaks, radius}, kPeaks));
        return Heading(at.x * 360) * (radius - at.y * 80) + kUp * crest * (1 - at.y);
    });
}

void BuildSkyline(Site& site, Arc arc, Color walls, Color windows) {
    RandomSource random(static_cast<uint64_t>(arc.to));
    ForEachBay(arc, 5, [&](Arc plot, int) {
        // Taken at the middle of the 5 degree plot, so towers rise towards the middle of the arc.
        // Over 0 to 60 the first plot gives 0.13 and the one from 30 gives 0.99.
        const float downtown = std::sin((plot.from + 2.5f - arc.from) / (arc.to - arc.from) * kPi);
        const float width = random.Range(16.f, 27.f);
        const Vec3 size{width, 45 + downtown * random.Range(15.f, 90.f), 18};
        site.At(plot.from, random.Range(290.f, 370.f),
                [&] { BuildTower(site, size, walls, windows, random); });
    });
}

void BuildTree(Site& site, float height, Color leaves, RandomSource& random) {
    MeshBuilder& b = site.solid;
    b.color = Color::Hex(0x5a4028);
    Panel(b, kUp * height * 0.2f, {height * 0.06f, height * 0.4f});
    b.smooth = false;
    Graded(b, {height * 0.2f, height}, kWhite.Shaded(0.62f), kWhite.Shaded(1.25f), [&] {
        for (const Vec3 place : {Vec3(0, 0.68f, 0), Vec3(-0.22f, 0.46f, -0.08f), Vec3(0.22f, 0.5f, -0.1f)}) {
            b.color = leaves.Shaded(random.Range(0.88f, 1.12f));
            // The lowest leaves reach 0.46 * (1 - 0.56) = 0.20 of the height, where the shading
            // starts.
            const float radius = height * place.y * random.Range(0.46f, 0.56f);
            const Vec3 lean{random.Range(-30.f, 30.f), random.Range(0.f, 90.f), 0};
            b.Placed(place * height, Euler(lean), [&] { b.Sphere(Vec3{0}, radius, 7); });
        }
    });
    // The builder is shared, so smoothing has to go back on for whatever is built next.
    b.smooth = true;
}

void BuildClouds(Site& site, int count, Color top, Color underside) {
    RandomSource random(static_cast<uint64_t>(count));
    for (int cloud = 0; cloud < count; ++cloud) {
        const float height = cloud % 2 ? random.Range(105.f, 160.f) : random.Range(190.f, 300.f);
        const float width = height * random.Range(0.5f, 0.8f) + 70;
        // Three to one, as CloudColor spans 3 units by 1, which keeps the puffs round.
        const Vec2 size{width, width / 3};
        const float kind = static_cast<float>(random.Range(0, kCloudKinds));
        site.clouds.uv = {{0, kind / kCloudKinds}, {1, (kind + 1) / kCloudKinds}};
        site.At((cloud + random.Range(-0.3f, 0.3f)) * 360 / count, kSkyRadius - 40, [&] {
            Graded(site.clouds, {height - size.y / 2, height + size.y / 4}, underside, top,
                   [&] { Panel(site.clouds, kUp * height, size); });
        });
    }
}

const TexturePtr& CloudTexture() {
    static const auto texture = Texture::Painted([] {
        Bitmap bitmap({256, 88 * kCloudKinds});
        // A puff is the same for every pixel of it, and measuring it again for each was most of the work.
        const PuffRadii radii = MeasurePuffs();
        bitmap.Paint([&](Vec2 uv) { return CloudColor(uv, radii); });
        return bitmap;
    });
    return texture;
}

const TexturePtr& HaloTexture() {
    static const auto texture = Texture::Painted([] {
        Bitmap bitmap({128, 128});
        bitmap.Paint([](Vec2 uv) {
            // Clamped because the corners lie beyond the circle, and a negative base with a power
            // of 2.4 is not a number.
            return kWhite.WithAlpha(std::pow(Clamp01(1 - 2 * glm::length(uv - 0.5f)), 2.4f));
        });
        return bitmap;
    });
    return texture;
}

void BuildStars(Site& site) {
    RandomSource random(7);
    for (int star = 0; star < 260; ++star) {
        const float elevation = random.Range(11.f, 70.f);
        site.glow.color = Color::Hex(0xdce8ff).WithAlpha(random.Range(0.35f, 1.f));
        // Turning the panel about the origin, and not just moving it, keeps each star facing the
        // middle of the ground.
        site.glow.Placed(Vec3{0}, Euler({-elevation, random.Range(0.f, 360.f), 0}),
                         [&] { Panel(site.glow, kForward * kSkyRadius, Vec2{random.Range(4.f, 8.f)}); });
    }
}

}  // namespace art
