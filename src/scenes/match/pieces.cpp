/*
 * Shared helpers for the match pieces: one adds a trigger volume, and the others dress a side's
 * figures, the side being given as a pointer to one of the referee's team members.
 */
#include "scenes/match/pieces.h"

#include "art/figures/figure.h"

namespace scenes {

engine::Collider& AddTrigger(engine::Object& object, engine::Shape shape, uint16_t visitors) {
    auto& trigger = object.Add<engine::Collider>(shape, /*trigger=*/true);
    trigger.meets = visitors;
    return trigger;
}

art::Kit KitOfSide(const MatchReferee& referee, std::shared_ptr<Team> MatchReferee::*side) {
    const Team& team = *(referee.*side);
    const bool isTest = referee.Account().Played().type == Match::MatchType::TestMatch;
    return isTest ? art::WhitesOf(team) : art::KitOf(team);
}

void WearKit(engine::Object& object, MatchReferee& referee, std::shared_ptr<Team> MatchReferee::*side) {
    referee.onStarted.Subscribe(object, [&object, &referee, side] {
        // Figures are looked up when the event fires, so those added after this call are dressed
        // too.
        for (auto* figure : object.GetAllInChildren<art::Figure>()) figure->kit = KitOfSide(referee, side);
    });
}

}  // namespace scenes
