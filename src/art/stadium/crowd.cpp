/*
 * Paints one tile of spectators as SVG in two poses and flips between the two textures by the
 * clock. Each spectator is drawn from a generator seeded by seat and row alone, so both pictures
 * hold the same people and differ only in how the livelier ones move. The two textures are static
 * and shared by the crowd renderers.
 */
#include "art/stadium/crowd.h"

#include <fmt/core.h>

#include "art/stadium/paint.h"
#include "engine/base/random.h"
#include "engine/scene/clock.h"

namespace art {

using namespace engine;

namespace {

constexpr int kSeatPixels = 32;
constexpr int kRowPixels = 36;
constexpr double kPoseSeconds = 0.45;

constexpr const char* kShirts[] = {"#1e6fe8", "#38b6ff", "#f4f4f0", "#ffd21f", "#ff8a1c", "#e8322e",
                                   "#f4f4f0", "#1fb35a", "#16307a", "#ff5fa2", "#7a3fe0"};
constexpr const char* kSkins[] = {"#f6cfa8", "#e3aa78", "#c2844f", "#935a33", "#6a3f24"};
constexpr const char* kHair[] = {"#1c1512", "#2e2018", "#5a3a1e", "#c9973f", "#f2efe6"};

template <size_t Count>
const char* Pick(const char* const (&options)[Count], RandomSource& random) {
    return options[random.Range(0, static_cast<int>(Count))];
}

/// Supporters sit together, which keeps patches of colour alive at a distance.
const char* ShirtAt(int seat, int row, RandomSource& random) {
    const char* own = Pick(kShirts, random);
    // Sampling at a quarter of the seat number with a period of 8 repeats after 32 seats, so the
    // colour patches join where the tile repeats sideways. The 0.999 keeps the top value in range:
    // 1 * 0.999 * 11 gives index 10.
    const float allegiance = Noise(Vec2(seat, row) / 4.f, kCrowdSeats / 4) * 0.5f + 0.5f;
    return random.Value() < 0.5f ? own
                                 : kShirts[static_cast<size_t>(allegiance * 0.999f * std::size(kShirts))];
}

std::string Spectator(int seat, int row, int pose) {
    // The pose must not change how many numbers are drawn, or the two pictures would show
    // different people.
    RandomSource random(static_cast<uint64_t>(row * kCrowdSeats + seat));
    if (random.Value() < 0.06f) return {};
    const char* shirt = ShirtAt(seat, row, random);
    const char* skin = Pick(kSkins, random);
    const char* hair = random.Value() < 0.3f ? shirt : Pick(kHair, random);
    const float spirit = random.Value();
    // About 28 in 100 are lively, and neighbours take turns: seat 3 in row 2 is up in pose 0, as 5
    // is odd, and down in pose 1.
    const bool isUp = spirit > 0.72f && (seat + row + pose) % 2;
    const float x = (seat + 0.5f) * kSeatPixels + random.Range(-2.f, 2.f);
    const float y = row * kRowPixels + random.Range(0.f, 4.f) - (isUp ? 3 : 0);

    std::string svg = fmt::format(R"svg(<g transform="translate({:.1f} {:.1f})">)svg", x, y);
    if (spirit > 0.97f) {
        svg += fmt::format(R"(<path d="M-13 -12 l26 {} v15 l-26 {}z" fill="{}"/>)", isUp ? -3 : 3,
                           isUp ? 3 : -3, shirt);
    }
    if (isUp && spirit > 0.82f) {
        svg += fmt::format(
            R"(<path d="M-9 19 L-13 3 M9 19 L13 3" stroke="{}" stroke-width="4.5" stroke-linecap="round"/>)",
            skin);
    }
    return svg + fmt::format(R"(<rect x="-12" y="15" width="24" height="30" rx="8" fill="{}"/>
        <circle cy="7" r="6.8" fill="{}"/><ellipse cy="10" rx="5.8" ry="6" fill="{}"/></g>)",
                             shirt, hair, skin);
}

Bitmap PaintCrowd(int pose) {
    constexpr int kWidth = kCrowdSeats * kSeatPixels;
    constexpr int kHeight = kCrowdRows * kRowPixels;
    std::string svg = fmt::format(
        R"(<svg width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="#2b3854"/>)", kWidth, kHeight);
    for (int row = 0; row < kCrowdRows; ++row) {
        // Bodies run below their row, to at most 45 + 4 = 49 pixels from its top. The strip
        // painted next covers 35 to 49 and hides their ends, and the following row is then drawn
        // over it.
        for (int seat = 0; seat < kCrowdSeats; ++seat) svg += Spectator(seat, row, pose);
        // The seat backs of the next row down.
        svg += fmt::format(R"(<rect y="{}" width="{}" height="14" fill="#2b3854"/>)",
                           (row + 1) * kRowPixels - 1, kWidth);
    }
    return Bitmap::FromSvg(svg + "</svg>");
}

const TexturePtr& Picture(long pose) {
    static const TexturePtr pictures[] = {Texture::Painted([] { return PaintCrowd(0); }, {.repeat = true}),
                                          Texture::Painted([] { return PaintCrowd(1); }, {.repeat = true})};
    return pictures[pose % 2];
}

}  // namespace

Crowd::Crowd(MeshPtr seats) : MeshRenderer(std::move(seats), {.texture = Picture(0), .lit = false}) {}

void Crowd::OnUpdate() {
    material.texture = Picture(static_cast<long>(Time::Now() / kPoseSeconds));
}

}  // namespace art
