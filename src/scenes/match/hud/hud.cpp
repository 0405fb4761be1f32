/*
 * Assembles the match layer and holds two helpers for showing a side's colours. `WithSide` puts
 * the work off until the match starts, and `AddSideBadge` uses it to paint an empty plate and
 * crest.
 */
#include "scenes/match/hud/hud.h"

#include "scenes/match/pieces.h"

namespace scenes {

void hud::WithSide(engine::Object& owner, MatchReferee& referee, Side side,
                   std::function<void(const Team&)> dress) {
    // `side` is a pointer to a member, so the team is looked up when the event fires and not when
    // this subscribes. A side assigned in between is still picked up.
    referee.onStarted.Subscribe(owner,
                                [&referee, side, dress = std::move(dress)] { dress(*(referee.*side)); });
}

art::Node<engine::Image> hud::AddSideBadge(engine::Object& parent, MatchReferee& referee, Side side,
                                           float crestSize) {
    auto badge = art::Shape(parent, art::kControl).Named("badge");
    auto crest = art::Picture(badge, "", crestSize);
    WithSide(badge, referee, side, [badge, crest](const Team& team) {
        badge.Gradient(team.kit.shirt, team.kit.shirt.Shaded(0.55f));
        crest->picture = team.logoSprite;
    });
    return badge;
}

void AddHud(engine::Object& root, MatchReferee& referee, TimeEvolutionManager& time) {
    engine::Object& layer = art::Layer(root, "hud");
    // The tutorial's coach stands where the score would.
    if (!referee.isTutorialMode) {
        hud::AddScoreStrip(layer, referee);
        hud::AddMatchTag(layer, referee);
    }
    hud::AddBatterCard(layer, referee);
    hud::AddInningsCard(layer, referee);
    hud::AddBanners(layer, referee);
    hud::AddPauseMenu(layer, referee, time);
}

}  // namespace scenes
