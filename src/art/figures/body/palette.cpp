/*
 * Works out the colours of a figure's Paint slots from its kit, its outfit and traits drawn from a
 * source seeded with the player's id, so a player's looks stay the same from one call to the next.
 * Beards and long sleeves are only colours: without them those slots take the skin's colour and
 * the mesh is unchanged.
 */
#include "art/figures/body/body.h"
#include "art/figures/body/shell.h"
#include "engine/base/random.h"

namespace art {

using engine::Color;

namespace {

/// Skin, and the hair that goes with it.
constexpr struct {
    uint32_t skin, hair;
} kComplexions[] = {
    {0xF0C4A0, 0x5A3A22}, {0xE9B792, 0xB08440}, {0xE0AC82, 0x2E2018}, {0xC99064, 0x1E1714},
    {0xB57C50, 0x17130F}, {0x9C6540, 0x15110F}, {0x7C4E32, 0x120F0E}, {0x633D28, 0x100D0C},
};

}  // namespace

std::vector<Color> BodyPalette(Outfit outfit, const Kit& kit, int playerId) {
    // The order of the draws matters: one added in the middle would change what the later ones
    // give.
    engine::RandomSource traits(playerId);
    const auto& complexion = kComplexions[traits.Range(0, static_cast<int>(std::size(kComplexions)))];
    const Color skin = Color::Hex(complexion.skin), hair = Color::Hex(complexion.hair);
    constexpr float kBeardGrowth[] = {0, 0, 0.25f, 0.85f};
    // Two of the four growths are 0, which leaves plain skin. A women's kit takes no draw here, so
    // its sleeve draw comes one earlier.
    const Color beard = Mix(skin, hair, kit.isWomens ? 0 : kBeardGrowth[traits.Range(0, 4)]);
    const bool hasLongSleeves = traits.Value() < 0.3f || outfit == Outfit::Keeper || outfit == Outfit::Umpire;

    // Slots not set below, White among them, keep a default Color.
    std::vector<Color> palette(static_cast<size_t>(Paint::Count));
    const auto set = [&](Paint paint, Color color) { palette[static_cast<size_t>(paint)] = color; };
    set(Paint::Shirt, kit.shirt);
    set(Paint::Trousers, kit.trousers);
    set(Paint::Trim, kit.trim);
    set(Paint::Skin, skin);
    set(Paint::Hair, hair);
    set(Paint::Beard, beard);
    set(Paint::Lips, skin * Color{0.72f, 0.5f, 0.5f});
    set(Paint::Sleeve, hasLongSleeves ? kit.shirt.Shaded(0.9f) : skin);
    set(Paint::Headgear, (kit.isWhites ? kit.trim : kit.shirt).Shaded(0.72f));
    set(Paint::Pads, Mix(kit.shirt, engine::kWhite, 0.22f));
    set(Paint::Shoes, Color::Hex(0xF4F4F0));
    set(Paint::Willow, Color::Hex(0xF2DCA8));
    set(Paint::Dark, Color::Hex(0x1A1C22));
    set(Paint::Steel, Color::Hex(0xC9CFD6));
    return palette;
}

}  // namespace art
