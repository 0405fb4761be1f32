#pragma once

#include "career/campaign_data.h"
#include "engine/base/per_run.h"

namespace QN {

/// The three matches that are not on the season ladder.
struct DailyChallengeSystem {
    static constexpr int goldReward = 50;
    static constexpr int kIntroOverall = 58;
    static constexpr int kBronzeOverall = 63;
    static constexpr int kSilverOverall = 73;

    /// From the challenge's confirmation until its result is settled.
    static inline auto& currentMatch = engine::PerRun<std::optional<CampaignMatch>>();

    static CampaignMatch Against(int opponentOverall) {
        return {.targetScore = 50,
                .opponentOverall = opponentOverall,
                .overrideOvers = 5,
                .rewardGold = goldReward,
                .ticketPrice = 1};
    }
};

}  // namespace QN
