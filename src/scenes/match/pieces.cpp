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
        for (auto* figure : object.GetAllInChildren<art::Figure>())
            figure->kit = art::KitOf(*(referee.*side));
    });
}

}  // namespace scenes
