/*
 * Keeps the best star count of a scenario match: CountStarsGoals counts the goals met and passes
 * the number to SetStar, which records it and handles the reward for a full set.
 */
#include "competitions/starred_match.h"

#include <fmt/core.h>

#include <algorithm>

#include "profile/achivement_data.h"
#include "profile/player_data.h"
#include "services/gpg_str.h"

void StarredMatch::SetStar(int stars) {
    constexpr int kBonusCredits = 50;
    // With 2 stars stored, a result of 1 leaves 2 and a result of 5 gives 3.
    bestStar = std::clamp(std::max(stars, bestStar), 0, kMostStars);
    if (bestStar < kMostStars) return;
    PlayerData::SetAchievement(!PlayerData::ach->hasAshes3Stars, GPGStr::ach_Ashes3Stars, 100, [](bool) {
        // The exchange sets the flag and returns its old value, so a repeated callback pays the
        // credits only once.
        if (!std::exchange(PlayerData::ach->hasAshes3Stars, true)) PlayerData::credits += kBonusCredits;
    });
}

int StarredMatch::CountStarsGoals() {
    SetStar(static_cast<int>(std::ranges::count_if(goals, &StarGoal::isComplete)));
    return bestStar;
}

std::string StarredMatch::ToString() const {
    return fmt::format("{} ({}/3), {}req, v{}", match->ToString(), bestStar, starsRequired, version);
}

void StarredMatch::Validate() const {
    nrbf::Require(match != nullptr, "A scenario lacks its match");
}
