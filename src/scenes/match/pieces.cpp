#include "scenes/match/pieces.h"

#include "art/figures/figure.h"

namespace scenes {

engine::Collider& AddTrigger(engine::Object& object, engine::Shape shape, uint16_t visitors) {
    auto& trigger = object.Add<engine::Collider>(shape, /*trigger=*/true);
    trigger.meets = visitors;
    return trigger;
}

void WearKit(engine::Object& object, MatchReferee& referee, std::shared_ptr<Team> MatchReferee::*side) {
    referee.onStarted.Subscribe(object, [&object, &referee, side] {
        const Team& team = *(referee.*side);
        const bool isTest = referee.Account().Played().type == Match::MatchType::TestMatch;
        for (auto* figure : object.GetAllInChildren<art::Figure>())
            figure->kit = isTest ? art::WhitesOf(team) : art::KitOf(team);
    });
}

}  // namespace scenes
