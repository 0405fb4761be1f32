#pragma once

#include "career/menus/framework/menu_group.h"
#include "career/widgets/cricketer_card.h"
#include "career/widgets/match_buttons.h"
#include "career/widgets/team_cards.h"

namespace QN {

/// The club, its eleven and the four ways on. Back leaves the career.
class Menu_Home : public MenuGroup {
public:
    engine::Ref<UI_MapNodeButton> nodeCampaign, nodeSquad, nodeFreeAgents, nodeDailyChallenge;
    engine::Ref<engine::Button> btnCampaign, btnSquad, btnResetData;
    engine::Ref<UI_TeamInfo> teamInfo, backgroundTeamLogo;
    engine::Ref<engine::Text> txtSeasonName, txtSeasonMatch;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<UI_CampaignSquadOverview> uiSquad;

    void Focus() override;
    void Close() override;
    /// The two developer keys, live only in a game started for its developers: W plays the next match by
    /// chance and reports it, F tries the draws.
    void OnUpdate() override;

private:
    void WireButtons();
    void ShowSeason();
    void SquadChanged();
    void ResetData();
    void SkipMatch();
    void TryDraws();
};

}  // namespace QN
