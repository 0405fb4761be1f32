/*
 * Deals a reward face down and turns it over on the first tap. `Set` prepares the hidden front and
 * arms the tap; `Flip` then reveals the part that fits the reward type, plays the effects and
 * reports the claim.
 */
#include "career/widgets/reward_card.h"

#include "art/sounds.h"
#include "career/widgets/motion.h"
#include "engine/base/strings.h"

namespace QN {

void UI_CampaignRewardCard::Set(const Reward& reward, std::function<void()> onClaim) {
    reward_ = reward;
    hasFlipped_ = false;
    interactable = true;
    txtValue->text = engine::Grouped(reward.value);
    switch (reward.rewardType) {
        case Reward::RewardType::Gold: imgBackground->picture = card_Gold; break;
        case Reward::RewardType::Ticket: imgBackground->picture = card_Ticket; break;
        case Reward::RewardType::PlayerToken:
            imgBackground->picture = card_Token;
            // For a token the value is the cricketer's number, not an amount, which is why `Flip`
            // shows his card instead of `txtValue`.
            cricketerCard->Set(DCricketer::GetByIndex(reward.value));
    }
    Hide(cricketerCard);
    Hide(txtValue);
    Hide(imgBackground);
    Show(imgCover);
    SetAction([this, onClaim] { Flip(onClaim); });
}

void UI_CampaignRewardCard::Flip(const std::function<void()>& onClaim) {
    // The flag is raised before `onClaim` runs, so a second call, even from inside the callback,
    // does nothing until `Set` lowers it.
    if (std::exchange(hasFlipped_, true)) return;
    interactable = false;
    const bool isToken = reward_.rewardType == Reward::RewardType::PlayerToken;
    Show(cricketerCard, isToken);
    Show(txtValue, !isToken);
    Show(imgBackground);
    Hide(imgCover);
    FlipIn(Self());
    art::PlayEffect(art::Sound::Chime);
    if (onClaim) onClaim();
}

}  // namespace QN
