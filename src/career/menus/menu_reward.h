#pragma once

#include "career/menus/framework/menu_group.h"
#include "career/widgets/reward_card.h"

namespace QN {

/// Credits the pending rewards as it opens, then lets the player turn them over.
class Menu_Reward : public MenuGroup {
public:
    /// Hidden; its copies go beside it.
    engine::Ref<UI_CampaignRewardCard> rewardCardPrototype;
    engine::Ref<engine::Button> btnContinue, btnSquad;
    /// Shown while a card is still face down.
    engine::Ref<engine::Object> hint;

    void Open(const Parameters& parameters) override;

private:
    void ClaimReward(const Reward& reward);

    int cardsFaceDown_ = 0;
};

}  // namespace QN
