/*
 * Looks the side up in the master list by its ID, and falls back to an empty picture or the plain
 * control colour when there is no such team.
 */
#include "scenes/common/crest.h"

#include "art/ui/kit.h"
#include "data/master_list.h"

namespace scenes {

art::Node<engine::Image> AddCrest(engine::Object& parent, const TeamInfo& side, float size) {
    const auto team = MasterList::GetTeam(side.ID);
    return art::Picture(parent, team ? team->logoSprite : "", size).At(engine::kMiddle);
}

engine::Color PlateColor(const TeamInfo& side) {
    const auto team = MasterList::GetTeam(side.ID);
    return team ? engine::Mix(team->kit.shirt, art::kRaised, 0.55f) : art::kControl;
}

}  // namespace scenes
