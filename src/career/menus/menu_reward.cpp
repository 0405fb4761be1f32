#include "career/menus/menu_reward.h"

#include "career/cc.h"
#include "career/menus/menu_system_controller.h"
#include "career/widgets/motion.h"
#include "career/widgets/prototypes.h"

namespace QN {

void Menu_Reward::Open(const Parameters& parameters) {
    MenuGroup::Open(parameters);
    RemoveCopies(*rewardCardPrototype);
    Hide(btnContinue);
    Hide(btnSquad);
    Show(hint);
    btnContinue->SetAction([this] { Dismiss(); });
    btnSquad->SetAction([this] {
        Dismiss();
        Flow().GoToSquad();
    });

    // They were credited when the match was booked; taken off the list now, so that no way of leaving the
    // popup shows one twice.
    cardsFaceDown_ = 0;
    for (const Reward& reward : std::exchange(Campaign::pendingRewards, {})) {
        if (reward.rewardType == Reward::RewardType::Gold && reward.value == 0) continue;
        AddCopy(*rewardCardPrototype, "reward_" + std::to_string(cardsFaceDown_++))
            .Set(reward, [this, reward] { ClaimReward(reward); });
    }
    if (cardsFaceDown_ == 0) Dismiss();
}

void Menu_Reward::ClaimReward(const Reward& reward) {
    --cardsFaceDown_;
    Show(btnContinue, cardsFaceDown_ == 0);
    Show(hint, cardsFaceDown_ > 0);
    if (reward.rewardType != Reward::RewardType::PlayerToken) return;
    Show(btnSquad);
    Flow().PopupPlayerToken(*DCricketer::GetByIndex(reward.value));
}

}  // namespace QN
