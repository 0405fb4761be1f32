/*
 * Paints the sponsors' boards, the scoreboard and the sight screens, and hands them out as
 * textures and materials kept in statics, so that repeated calls share them. Twelve boards share
 * one atlas: SponsorBoards gives the picture and SponsorBoard a board's rectangle in it. Painter
 * and rectangle both go through BoardCorner, which keeps them in step.
 */
#include "art/stadium/signs.h"

#include <fmt/core.h>

#include <map>

#include "art/stadium/paint.h"
#include "art/stadium/stadium.h"
#include "data/text_asset.h"
#include "engine/base/random.h"

namespace art {

using namespace engine;

namespace {

constexpr int kBoardCount = 12;
constexpr int kBoardsAcross = 2;
constexpr PixelSize kBoardPixels{448, 64};
constexpr PixelSize kAtlasPixels{kBoardPixels.x * kBoardsAcross, kBoardPixels.y* kBoardCount / kBoardsAcross};

constexpr Color kGold = Color::Hex(0xffc62e);

PixelSize BoardCorner(int index) {
    // Wraps past the last board, so a ribbon can keep counting: 13 gives column 1, row 0, as 1
    // does. This needs the count to be a multiple of kBoardsAcross, and an index of 0 or more.
    return PixelSize(index % kBoardsAcross, index % kBoardCount / kBoardsAcross) * kBoardPixels;
}

uint32_t HexCell(const TextRow& row, size_t index) {
    // Throws if the cell doesn't start with a hex number.
    return static_cast<uint32_t>(std::stoul(row.Cell(index), nullptr, 16));
}

Bitmap PaintSponsorBoards() {
    const auto sponsors = TextAsset::Read("data/sponsors.csv").RowsAfterHeader();
    Bitmap atlas(kAtlasPixels);
    for (int index = 0; index < kBoardCount; ++index) {
        // Needs twelve rows. Their cells are the name, the icon's code, then the colours of board,
        // letters and icon.
        const TextRow& sponsor = sponsors.at(index);
        const PixelSize corner = BoardCorner(index);
        atlas.FillRect(corner, kBoardPixels, Color::Hex(HexCell(sponsor, 2)));
        // The name may span 101 to 411, which leaves the left end for the icon centred on 62.
        Letter(atlas, sponsor.Cell(0), Vec2(corner) + Vec2(256, 32), {310, 62},
               Color::Hex(HexCell(sponsor, 3)));
        const Coverage icon = RenderGlyph(HexCell(sponsor, 1), Font::Icons, 46).coverage;
        atlas.Stamp(icon, corner + PixelSize(62, 32) - icon.size / 2, Color::Hex(HexCell(sponsor, 4)));
    }
    return atlas;
}

Bitmap PaintScoreboard(const std::string& title, const std::string& logo) {
    // The svg delimiter is needed because the gradient's reference ends in a bracket and a quote,
    // which would close a plain raw string.
    Bitmap screen = Bitmap::FromSvg(R"svg(<svg width="640" height="320">
        <linearGradient id="g" gradientUnits="userSpaceOnUse" x1="200" y1="0" x2="440" y2="320">
            <stop offset="0" stop-color="#1a54d6"/><stop offset="1" stop-color="#081646"/></linearGradient>
        <rect width="640" height="320" fill="url(#g)"/>
        <path d="M0 0h150L40 320H0zM520 320L630 0h10v320z" fill="#fff" fill-opacity="0.08"/>
        <rect y="224" width="640" height="96" fill="#06102e"/><rect y="218" width="640" height="7" fill="#ffc62e"/>
        </svg>)svg");
    if (logo.empty()) {
        Letter(screen, "RUN CHASE", {320, 112}, {560, 170}, kWhite);
    } else {
        const Bitmap badge = Bitmap::FromAsset(logo, {200, 200});
        // Covers 10 to 210 down the screen, clear of the gold line at 218.
        screen.Draw(badge, PixelSize(320, 110) - badge.Size() / 2);
    }
    Letter(screen, title, {320, 272}, {590, 84}, logo.empty() ? kGold : kWhite);
    return screen;
}

std::string Cracks() {
    constexpr int kRays = 13;
    const Vec2 impact{290, 105};
    RandomSource random(6);
    std::string rays, web;
    for (int ray = 0; ray < kRays; ++ray) {
        const auto towards = [&](float distance) {
            // Rays are 27.7 degrees apart and stray at most 9 each, so neighbours keep their order
            // round the web.
            const Vec3 heading = Heading(360.f * ray / kRays + random.Range(-9.f, 9.f));
            const Vec2 point = impact + Vec2(heading.x, heading.z) * distance * random.Range(0.7f, 1.3f);
            return fmt::format("{:.0f} {:.0f} ", point.x, point.y);
        };
        // Kept because each call draws new random numbers: the ray and the web must share this
        // very point to meet.
        const std::string inner = towards(44);
        rays += "M" + towards(0) + "L" + inner;
        for (const float distance : {95.f, 170.f}) rays += towards(distance);
        web += inner;
    }
    return fmt::format(R"(<path d="M{}z" fill="#cfe4ff" fill-opacity="0.35" stroke="#fff" stroke-width="3"/>
        <path d="{}" fill="none" stroke="#fff" stroke-width="3"/><circle cx="{}" cy="{}" r="14"/>)",
                       web, rays, impact.x, impact.y);
}

/// Dark, as it is for a white ball.
Bitmap PaintSightScreen(bool cracked) {
    std::string svg = R"(<svg width="512" height="256"><rect width="512" height="256" fill="#dfe6ef"/>
        <rect x="6" y="6" width="500" height="244" fill="#101b36"/>)";
    for (int x = 6; x < 500; x += 40)
        svg += fmt::format(R"(<rect x="{}" y="6" width="20" height="244" fill="#15234a"/>)", x);
    Bitmap screen = Bitmap::FromSvg(svg + (cracked ? Cracks() : "") + "</svg>");
    Letter(screen, "RUN CHASE", {256, 38}, {300, 44}, kGold.WithAlpha(0.85f));
    return screen;
}

}  // namespace

const TexturePtr& SponsorBoards() {
    static const auto atlas = Texture::Painted(PaintSponsorBoards);
    return atlas;
}

UvRect SponsorBoard(int index) {
    // Inset, so that a distant board does not pick up its neighbour's colour.
    constexpr float kInsetPixels = 3;
    // Board 0 covers 3 to 445 by 3 to 61 of the 896 by 384 atlas.
    const Vec2 corner = BoardCorner(index);
    return {(corner + kInsetPixels) / Vec2(kAtlasPixels),
            (corner + Vec2(kBoardPixels) - kInsetPixels) / Vec2(kAtlasPixels)};
}

Material ScoreboardArtwork(const std::string& title, const std::string& logo) {
    static std::map<std::string, TexturePtr> cache;
    TexturePtr& texture = cache[title + logo];
    // The strings are captured by copy, so the painter doesn't depend on the caller keeping them.
    if (!texture) texture = Texture::Painted([=] { return PaintScoreboard(title, logo); });
    return {.texture = texture, .lit = false, .fogged = false};
}

std::array<Material, 2> SightScreenMaterials() {
    static const auto intact = Texture::Painted([] { return PaintSightScreen(false); });
    static const auto cracked = Texture::Painted([] { return PaintSightScreen(true); });
    // Intact first, then cracked; position is all that tells the two apart.
    return {Material{.texture = intact, .lit = false}, Material{.texture = cracked, .lit = false}};
}

}  // namespace art
