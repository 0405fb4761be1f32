#pragma once

#include "career/menus/framework/menu_group.h"
#include "career/widgets/cricketer_card.h"
#include "career/widgets/team_cards.h"

namespace QN {

/// The eleven, and the cricketers whose tokens are being collected.
class Menu_Squad : public MenuGroup {
public:
    engine::Ref<UI_CampaignSquadOverview> squad;
    engine::Ref<UI_TeamInfo> teamInfo, backgroundTeamLogo;
    engine::Ref<engine::Object> tokenCardParent;
    engine::Ref<engine::Button> btnFreeAgents;

    void Focus() override;
    static void OpenTokenSwapPopup(const DCricketer& chosen);
};

}  // namespace QN
