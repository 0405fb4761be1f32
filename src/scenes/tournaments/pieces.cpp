/*
 * Holds the helpers that the tournament screens share, from finding the league in play to naming a
 * stage and binding a widget to its data.
 */
#include "scenes/tournaments/pieces.h"

#include <fmt/core.h>

#include "art/ui/kit.h"
#include "competitions/current_tournament.h"
#include "data/master_list.h"
#include "frontend/navigation/on_click_go_scene.h"

namespace scenes {

const League& CurrentLeague() {
    const TournamentPool* pool = CurrentTournament();
    // The pool refers to its league by name, so a name the master list lacks ends in the same
    // throw as having no tournament.
    const League* league = pool ? MasterList::masterList->GetLeagueFromName(pool->name) : nullptr;
    if (!league) throw std::logic_error("no league's tournament is being played");
    return *league;
}

void OpenLeague(const std::string& leagueName) {
    // Set before the load, so that it is in place when the scene opens.
    OnClickGoScene::parameter = leagueName;
    engine::Scenes::Load("ChooseTeam");
}

std::string StageTitle(const TournamentPool& pool, int stage) {
    const Group& group = *pool.groups.at(stage);
    if (group.IsKnockoutRound()) return group.name;
    // Stage 2 gives 'A' + 2, an int that {:c} prints as "C".
    return GroupCount(pool) == 1 ? "League" : fmt::format("Group {:c}", 'A' + stage);
}

art::Node<engine::Image> AddTitleLogo(const art::Page& page, std::string logo) {
    auto picture = art::Picture(page.header, std::move(logo), art::kTargetSize).Margin({0, 0, -8, 0});
    // Taking over the title's own index puts the logo ahead of it, though it was added later.
    picture.Self().SetSiblingIndex(page.title.Self().SiblingIndex());
    return picture;
}

DisplayTextData& Bind(engine::Object& widget, std::string keyword) {
    auto& binder = widget.Add<DisplayTextData>();
    binder.objectName = std::move(keyword);
    binder.onEnableInstead = true;
    return binder;
}

}  // namespace scenes
