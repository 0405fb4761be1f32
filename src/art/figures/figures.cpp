/*
 * Assembles the people on the field from shared parts. AddFigure makes the model with its clip
 * player, skinned body, shirt, lettering and catch point; With then adds the footwork that bends
 * the clips to the figure's movement. Runners and umpires go without footwork, so their clips show
 * as they are. The umpire has an animator instead, and his shirt can be chosen against those of
 * the two sides.
 */
#include "art/figures/figures.h"

#include <algorithm>

#include "art/figures/clips/clip_sets.h"
#include "art/figures/footwork.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"

namespace art {

using namespace engine;

namespace {

/// The first is his own; the others are for when a side plays in something like it.
constexpr Kit kUmpireKits[] = {
    {Color::Hex(0xE8433F), Color::Hex(0x1B1F2A), Color::Hex(0x1B1F2A)},
    {Color::Hex(0x8ED8F8), Color::Hex(0x1B1F2A), Color::Hex(0x1B1F2A)},
    {Color::Hex(0xFF6FB5), Color::Hex(0x1B1F2A), Color::Hex(0x1B1F2A)},
    {Color::Hex(0x20232B), Color::Hex(0x20232B), Color::Hex(0xF2F2F2)},
};
constexpr int kUmpireLook = 4;
/// Just clear of the shirt's back, from the chest joint.
constexpr float kLetteringZ = -0.128f;

Text3D& AddLettering(Object& shirt, std::string name, float y, float height) {
    auto& text = shirt.AddChild(std::move(name), {0, y, kLetteringZ}).Add<Text3D>();
    text.height = height;
    text.maxWidth = 0.27f;
    return text;
}

// The figure keeps its own copy of the kit, so recolouring him later means setting figure.kit,
// which he notices at his next draw. The joints are not there yet; they come with the first draw.
FigureParts AddFigure(Object& parent, Outfit outfit, const clips::Set& clipSet, const Kit& kit) {
    Object& model = parent.AddChild("model");
    auto& figure = model.Add<Figure>();
    figure.kit = kit;
    figure.outfit = outfit;
    figure.clips = model.Add<ClipPlayer>(clipSet);
    figure.body = model.Add<SkinnedMeshRenderer>();
    figure.body->castsShadow = true;
    figure.shirt = model.AddChild("shirt");
    figure.kitName = AddLettering(*figure.shirt, "kitName", 0.275f, 0.056f);
    figure.kitNumber = AddLettering(*figure.shirt, "kitNumber", 0.125f, 0.185f);
    Object& catchPoint = model.AddChild("catchPoint", {0, 1.35f, 0.4f});
    return {model, figure, *figure.clips, *figure.kitName, *figure.kitNumber, catchPoint};
}

// Footwork reads the same clip player as the figure, and it takes effect only once it is set as
// the figure's adjuster.
template <class Footwork>
FigureParts With(FigureParts parts) {
    auto& footwork = parts.model.Add<Footwork>();
    footwork.clips = parts.clips;
    parts.figure.adjuster = footwork;
    return parts;
}

}  // namespace

FigureParts AddBatter(Object& parent, const Kit& kit) {
    return With<StrikerFootwork>(AddFigure(parent, Outfit::Batter, clips::Striker(), kit));
}

FigureParts AddRunner(Object& parent, const Kit& kit) {
    return AddFigure(parent, Outfit::Batter, clips::Runner(), kit);
}

FigureParts AddBowler(Object& parent, const Kit& kit) {
    return With<BowlerFootwork>(AddFigure(parent, Outfit::Bowler, clips::Bowler(), kit));
}

// The pace comes from the parent's place among its siblings, from 0.7 to 1.2 in steps of 0.05.
// Index 3 gives 0.85, and index 13 wraps round to 2 and gives 0.8.
FigureParts AddFielder(Object& parent, const Kit& kit) {
    const FigureParts fielder =
        With<FielderFootwork>(AddFigure(parent, Outfit::Fielder, clips::Fielder(), kit));
    // Each sways at his own pace, or the field would move like a chorus line.
    fielder.clips.SetSpeed("Waiting", 0.7f + 0.05f * (parent.SiblingIndex() % 11));
    return fielder;
}

// The footwork looks up "Running" and "Shuffle" by name, so the keeper's set needs both as well.
FigureParts AddKeeper(Object& parent, const Kit& kit) {
    return With<FielderFootwork>(AddFigure(parent, Outfit::Keeper, clips::Keeper(), kit));
}

FigureParts AddUmpire(Object& parent) {
    const FigureParts umpire = AddFigure(parent, Outfit::Umpire, clips::Umpire(), kUmpireKits[0]);
    umpire.figure.playerId = kUmpireLook;
    auto& animator = umpire.model.Add<Animator>();
    animator.player = umpire.clips;
    // A signal that has run out fades into "Waiting" over 0.6 s, so whoever plays one need not
    // bring him back.
    animator.transitions = {{.to = "Waiting", .when = Animator::When::Finished, .fadeSeconds = 0.6f}};
    return umpire;
}

Kit UmpireKitAgainst(const Kit& batting, const Kit& fielding) {
    // A kit counts for as much as its distance from the nearer side's shirt; trousers and trim
    // play no part.
    const auto apart = [&](const Kit& kit) {
        const auto distance = [&](Color shirt) {
            return glm::distance(Vec3(kit.shirt.r, kit.shirt.g, kit.shirt.b),
                                 Vec3(shirt.r, shirt.g, shirt.b));
        };
        return std::min(distance(batting.shirt), distance(fielding.shirt));
    };
    // He keeps his own shirt unless a side's is near it.
    constexpr float kNearShirt = 0.45f;
    if (apart(kUmpireKits[0]) > kNearShirt) return kUmpireKits[0];
    // The largest of those smallest distances wins, and the earlier kit on a tie. If the four
    // score 0.2, 0.5, 0.7 and 0.3, he wears the third.
    return *std::ranges::max_element(kUmpireKits, {}, apart);
}

}  // namespace art
