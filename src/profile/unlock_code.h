#pragma once

#include <string>
#include <string_view>

#include "platform/nrbf/record.h"

/// A gift code that pays credits once per profile.
struct UnlockCode {
    /// Stored only: every code pays credits.
    enum class RewardType { Credits, XP, Team, Mode, Player, Kit, Stadium, Accessory };

    int ID = 0;
    std::string codeString;
    int rewardValue = 0;
    bool hasBeenUsed = false;
    RewardType rewardType = RewardType::Credits;

    UnlockCode() = default;
    UnlockCode(int id, std::string code, int reward, RewardType type)
        : ID(id), codeString(std::move(code)), rewardValue(reward), rewardType(type) {}

    const std::string& GetStringCode() const { return codeString; }
    int GetReward() const { return rewardValue; }
    void SetAsUsed() { hasBeenUsed = true; }

    /// Letter case, dashes and surrounding spaces make no difference.
    bool IsCodeDifferent(std::string_view text) const;
    bool IsRedeemedInProfile() const;
    /// Accepts the text if it is this code and the code is unused; the profile then records it.
    bool UseCode(std::string_view text);

    SAVED_FIELDS(ID, codeString, rewardValue, hasBeenUsed, rewardType);
};
