// The shipped prices and the shipped campaign table, held against each other.

#include "platform/backend/economy.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/campaign.h"
#include "career/free_agent_packs.h"
#include "data/master_list.h"
#include "support/sandbox.h"

namespace QN {
namespace {

/// Wins two matches in three and never opens a shop: gold goes only on buying out reward tokens.
struct ThriftyPlayer {
    // Declared before `gold`, whose initializer reads it, because members are initialized in the
    // order they are declared.
    const platform::Economy economy = platform::Economy::BuiltIn();
    Campaign campaign;
    int gold = economy.currencies.at("GL").initial;
    int ticketsSpent = 0;
    int matchesPlayed = 0;

    ThriftyPlayer() { campaign.Setup(50); }

    void PlaySeason() {
        for (Campaign::finishedSeason = false; !Campaign::finishedSeason;) {
            const CampaignMatch match = campaign.GetNextMatch();
            // The count runs on from season to season and is raised before the test, so matches 1
            // and 2 are won, 3 is lost, and 4 and 5 are won.
            const bool won = ++matchesPlayed % 3 != 0;
            ticketsSpent += match.ticketPrice;
            // Multiplying before the integer division keeps the percentage from being lost: 50
            // gold at 75 percent would pay 3750 / 100 = 37.
            gold += match.rewardGold * economy.matchGoldPercent.at(won ? "Cha" : "Def") / 100;
            if (!won) continue;
            campaign.AddPendingRewards(0, match.rewardTokensCount);
            // The exchange empties the static list as it hands the rewards over, so none is
            // offered a second time after the next win.
            for (const Reward& reward : std::exchange(Campaign::pendingRewards, {}))
                SignIfBetter(reward.value);
            Campaign::currentMatch = match;
            campaign.WonMatch();
        }
    }

    // Tries the newcomer in place of each squad member, on a copy of the squad, and remembers the
    // swap with the highest overall. The search starts from the present overall and needs a strict
    // gain, so a swap that merely equals it is not made.
    void SignIfBetter(int id) {
        const DCricketer& newcomer = *DCricketer::GetByIndex(id);
        const int price = 2 * economy.TokenPrice(newcomer.GetOvr());
        const DCricketer* leaver = nullptr;
        float best = campaign.GetTeam().info->CalculateOverall();
        for (const DCricketer* candidate : campaign.squad.GetDCricketers()) {
            Squad trial = campaign.squad;
            trial.SwapPlayerToken(newcomer, *candidate);
            const float overall = campaign.TeamWith(trial.players)->info->CalculateOverall();
            if (overall > best) std::tie(best, leaver) = std::pair(overall, candidate);
        }
        // Leaving before the payment means that a refused swap costs nothing and gold cannot drop
        // below zero.
        if (!leaver || price > gold || campaign.squad.HasCricketer(id)) return;
        gold -= price;
        campaign.SwapPlayer(newcomer, *leaver);
    }
};

TEST(CareerEconomy, TheFirstSeasonNeedsNoWaitAndEverySeasonPaysForASideFitForTheNext) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const test::Sandbox sandbox(seed);
        LoadGameData();
        ThriftyPlayer player;
        const int start = player.campaign.GetOverall();

        player.PlaySeason();
        // Checked after the first season alone: the tickets spent so far must fit in the starting
        // amount, with none gained by waiting.
        EXPECT_LE(player.ticketsSpent, player.economy.currencies.at("TK").initial);
        EXPECT_GE(player.campaign.GetOverall(), start + 2);
        while (!Campaign::finishedCampaign) {
            // Measured before each later season: against opponents of 70, the side needs at least
            // 67.
            EXPECT_GE(player.campaign.GetOverall(), player.campaign.GetNextMatch().opponentOverall - 3);
            player.PlaySeason();
        }
    }
}

TEST(CareerEconomy, TheBackendAcceptsEveryMatchAndNoPickSellsForMoreThanItCost) {
    const test::Sandbox sandbox;
    const auto economy = platform::Economy::BuiltIn();
    for (const CampaignSeason& season : CampaignData::BuiltIn().seasons) {
        for (const CampaignMatch& match : season.matches) {
            EXPECT_LE(match.rewardGold, economy.matchGoldLimit);
            EXPECT_LE(match.rewardTokensCount, economy.matchTokenLimit);
        }
    }

    const auto& store = economy.stores.at("StoreFreeAgentPacks");
    for (eFreeAgentPack tier : kFreeAgentPacks) {
        // Takes the top of the tier's range, so the prices below are held against the best sale a
        // lucky pick could bring.
        const int bestSale = economy.TokenSalePrice(PackRange(tier).max);
        const auto pack = std::ranges::find(store, GetPackId(tier), &platform::StoreItem::itemId);
        // Must stop the test on failure, since the iterator is dereferenced next.
        ASSERT_NE(pack, store.end());
        EXPECT_GE(static_cast<int>(pack->virtualPrices.at("GL")), bestSale) << ToString(tier);
        for (int price : economy.extraPickPrices.at(ToString(tier)))
            EXPECT_GE(price, bestSale) << ToString(tier);
    }
}

}  // namespace
}  // namespace QN
