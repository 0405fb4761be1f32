#pragma once

#include "career/menus/framework/menu_group.h"
#include "career/widgets/cricketer_card.h"
#include "career/widgets/team_cards.h"

namespace QN {

/// Previews the side with a newcomer in place of one of the eleven. Opened with his `const DCricketer*`.
class Menu_SwapTokenPlayer : public MenuGroup {
public:
    engine::Ref<UI_CampaignCricketerCard> cardToken, cardChosenSwap;
    engine::Ref<UI_CampaignSquadOverview> myTeam;
    engine::Ref<UI_TeamInfo> teamInfo;
    engine::Ref<engine::Text> txtOvrDiff, txtOvrBatDiff, txtOvrBowlDiff;
    engine::Color gainColor, lossColor;
    /// The gold that the club must hold for the swap; none of it is spent.
    engine::Ref<engine::Text> txtGoldPrice;
    /// Holds the price and the swap button.
    engine::Ref<engine::Object> offer;
    engine::Ref<engine::Button> btnSwap;
    /// The instruction that shows until somebody is chosen.
    engine::Ref<engine::Button> btnOverlaySwap;

    void Open(const Parameters& parameters) override;
    void Focus() override;

private:
    void ChooseTeamPlayerToSwap(const DCricketer& chosen);
    void ShowDifference(engine::Text& text, int difference, float delaySeconds);
    void DoPlayerSwap(const DCricketer& chosen);

    const DCricketer* tokenCricketer_ = nullptr;
};

}  // namespace QN
