/*
 * Draws a small round map of the ground in the top left corner, with dots for the fielders and the
 * ball and a line for the aim. The fielding side must exist first, since its children are counted
 * here.
 */
#include "match/hud/field_map.h"

#include "art/ground_plan.h"
#include "art/ui/kit.h"
#include "match/field/fielding/pick_closest_fielder.h"
#include "scenes/match/pieces.h"

namespace scenes {

using namespace engine;
namespace plan = art::plan;

namespace {

constexpr float kMapSize = 136;
// Turns ground units into map units: the rope's radius becomes 68, half the map's size, so a ball
// on the rope is at the disc's edge.
constexpr float kScale = kMapSize / 2 / plan::kRopeRadius;

art::Node<Image> AddDisc(Object& parent, float diameter, Color color) {
    return art::Shape(parent, color).At(kMiddle).Size(diameter, diameter).Round(diameter / 2);
}

}  // namespace

void AddFieldMap(Object& root, MatchReferee& referee) {
    auto ground = AddDisc(art::Layer(root, "field map"), kMapSize, art::kNight.WithAlpha(0.85f))
                      .At(kTopLeft)
                      .Margin(20)
                      .Outline(kWhite.WithAlpha(0.7f));
    AddDisc(ground, 2 * plan::kInnerRingRadius * kScale, art::kGood.WithAlpha(0.16f));
    art::Shape(ground, Color::Hex(0xd9c08f)).At(kMiddle).Size(5, 2 * plan::kStumpsZ * kScale);

    auto& map = ground.Self().Add<FieldMap>();
    map.referee = referee;
    map.scale = kScale;
    // The box is 92 tall but just its upper 46 is painted, so turning the box about its middle
    // swings the line around the map's centre.
    auto aim = art::Box(ground, "aim").At(kMiddle).Size(3, 92).Hidden();
    art::Shape(aim, art::kAccent).At(kTop).Size(3, 46);
    map.aimLine = aim;
    for (int i = 0; i < referee.fielderCaptain->Self().ChildCount(); ++i)
        map.fielderDots.push_back(AddDisc(ground, 8, art::kSky));
    map.ballDot = AddDisc(ground, 6, kWhite);
}

}  // namespace scenes
