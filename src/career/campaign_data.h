#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/text_asset.h"
#include "match/rules/match.h"

namespace QN {

/// A row of the campaign table, or a daily challenge.
struct CampaignMatch {
    static constexpr int kSeasonDefaultOvers = -1;

    /// Both are -1 for a daily challenge.
    int index = -1;
    int season = -1;
    int targetScore = 0;
    int opponentOverall = 0;
    int overrideOvers = kSeasonDefaultOvers;
    /// Without one, the two sides' ratings decide.
    std::optional<Match::DifficultyMode> overrideDifficulty;
    int rewardGold = 0;
    int rewardTokensCount = 0;
    bool isReplayable = false;
    int ticketPrice = 0;

    Match::DifficultyMode GetMatchDifficultyMode(int myOverall) const;
    std::string GetGoldString() const;
    std::string GetTokenString() const { return std::to_string(rewardTokensCount); }
};

struct CampaignSeason {
    static constexpr int kMatches = 12;

    int index = 0;
    std::vector<CampaignMatch> matches;
};

/// The campaign table.
struct CampaignData {
    std::vector<CampaignSeason> seasons;

    /// Throws `DataError`.
    explicit CampaignData(const TextAsset& table);
    /// The game's own, read once.
    static const CampaignData& BuiltIn();
};

Match::DifficultyMode CalculateDifficulty(int myOverall, int theirOverall);

}  // namespace QN
