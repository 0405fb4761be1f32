#include "profile/apply_credit_code.h"

#include "profile/player_data.h"
#include "profile/save_load.h"
#include "profile/unlock_code_manager.h"

void ApplyCreditCode::Trigger() {
    const int reward = UnlockCodeManager::UnlockCode(codeField->text);
    codeField->text.clear();
    // The answer to an earlier code must not stay up beside this one's.
    invalidCode->SetActive(reward == 0);
    acceptedCode->SetActive(false);
    if (reward != 0) RewardComplete(reward);
}

void ApplyCreditCode::RewardComplete(int amount) {
    PlayerData::credits += amount;
    SaveLoad::Save();
    acceptedCode->SetActive(true);
    rewardAmount->text = std::to_string(amount) + " CR";
}
