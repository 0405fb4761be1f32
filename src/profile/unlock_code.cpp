/*
 * Compares typed text with a gift code and records its use on both the code and the profile.
 */
#include "profile/unlock_code.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "profile/player_data.h"

namespace {

// " THNX-4PLA-YING " becomes "thnx4playing"; spaces inside the text remain.
std::string Plain(std::string_view code) {
    return engine::ReplaceAll(engine::ToLower(engine::Trim(code)), "-", "");
}

}  // namespace

bool UnlockCode::IsCodeDifferent(std::string_view text) const {
    return Plain(text) != Plain(codeString);
}

bool UnlockCode::IsRedeemedInProfile() const {
    return std::ranges::count(PlayerData::codesUsed_new, codeString) > 0;
}

bool UnlockCode::UseCode(std::string_view text) {
    // All checks precede any marking, so a refusal changes nothing.
    if (hasBeenUsed || IsCodeDifferent(text) || IsRedeemedInProfile()) return false;
    SetAsUsed();
    PlayerData::UseCode(codeString);
    return true;
}
