#pragma once

#include "career/campaign.h"
#include "career/widgets/cricketer_card.h"

namespace QN {

/// A match's reward, face down until it is tapped.
class UI_CampaignRewardCard : public engine::Button {
public:
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Object> imgCover;
    engine::Ref<UI_CampaignCricketerCard> cricketerCard;
    /// The backgrounds, as asset names.
    std::string card_Gold, card_Ticket, card_Token;

    void Set(const Reward& reward, std::function<void()> onClaim);
    /// Only once for each `Set`.
    void Flip(const std::function<void()>& onClaim);

private:
    Reward reward_;
    bool hasFlipped_ = false;
};

}  // namespace QN
