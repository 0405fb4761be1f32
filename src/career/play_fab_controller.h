#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "career/campaign_data.h"
#include "career/free_agent_packs.h"
#include "platform/backend/backend.h"

namespace QN {

/// Stands for the time of a currency's next unit when it is full or never recharges.
inline constexpr int64_t kNoneComing = std::numeric_limits<int64_t>::max();

/// The career's one gateway to the game backend. Every answer comes on a later frame. A request that fails
/// ends the wait, raises `onProblem` and, unless said otherwise, does not call back.
class PlayFabController {
public:
    static constexpr const char* catalogID = "Catalog1";
    static constexpr const char* TicketsCode = "TK";
    static constexpr const char* GoldCode = "GL";
    static constexpr const char* FreePackCode = "FP";
    static constexpr const char* PremiumPackCode = "PG";
    static constexpr const char* AdGoldPackCode = "AG";
    static constexpr const char* bundleGoldPackFree = "freeGoldPackBundle";
    static constexpr const char* bundleGoldPackPremium = "premiumPackBundle";
    static constexpr const char* bundleGoldPackAds = "adGoldPackBundle";
    static constexpr const char* bundleTicketPackCheap = "ticketBundleCheap";
    static constexpr const char* bundleTicketPackPremium = "ticketBundlePremium";
    static constexpr const char* bundleTicketPackAds = "ticketBundleAds";
    static constexpr const char* storeIDGold = "StoreGold";
    static constexpr const char* storeIDTickets = "StoreTickets";
    static constexpr const char* storeIDFreeAgentPacks = "StoreFreeAgentPacks";
    static constexpr const char* playerTokenDataKey = "playerTokenData";
    static constexpr const char* playerTokenPercentageExistingTokens = "PercentOfGettingExistingTokens";

    template <class... Arguments>
    using Callback = std::function<void(const Arguments&...)>;

    struct TicketData {
        int ticketsLeft = 0;
        /// Absent when tickets do not recharge.
        std::optional<int> ticketsMax;
        int64_t timeNextFreeTicket = kNoneComing;
    };

    struct GoldData {
        int goldAmount = 0;
        int64_t timeNextFreeGold = kNoneComing;
        int64_t timeNextPremiumGold = kNoneComing;
        int64_t timeNextAdGoldPack = kNoneComing;
    };

    struct StorePackData {
        std::string id;
        std::vector<platform::StoreItem> data;
    };

    /// Tickets spent, gold earned and player tokens earned.
    struct MatchResults {
        int ts = 0;
        int ge = 0;
        int pte = 0;
    };

    static inline bool& isAuthenticated = engine::PerRun(false);
    /// The chance, from 0 to 1, that a free-agent pack holds someone whose tokens are being collected.
    static inline float& percentageChanceOfGettingExistingToken = engine::PerRun(0.7f);

    // For the screens: the player must wait (with a heading), may go on, or must be told of a failure (with
    // a heading and a description).
    static inline auto& onWaitBegan = engine::PerRun<engine::Event<const std::string&>>();
    static inline auto& onWaitEnded = engine::PerRun<engine::Event<>>();
    static inline auto& onProblem = engine::PerRun<engine::Event<const std::string&, const std::string&>>();

    /// A later attempt's callbacks replace these. A failure goes to `onFail` alone.
    static void SignIn(Callback<> onComplete, Callback<std::string> onFail);

    static void GetTitleData();
    /// These two do nothing at all before sign-in.
    static void GetCatalog(Callback<std::vector<platform::CatalogItem>> onLoaded);
    static void GetStoreItems(const std::string& storeID, Callback<StorePackData> onLoaded = {});
    /// -1 until the store has been read; 0 when it does not sell the item for that currency.
    static int GetStoreItemPrice(const std::string& itemID, const std::string& currencyCode,
                                 const std::string& storeID);

    static void GetInventory();
    /// Each reads the inventory; its callback hears of every later reading too, until it is replaced.
    static void GetTicketData(Callback<TicketData> onData);
    static void GetGoldData(Callback<GoldData> onData);
    /// Free packs, gold and tickets.
    static void GetCurrencyData(Callback<int, int, int> onData);

    static void OpenGoldPackAds(Callback<> onBought);
    static void OpenGoldPackFree(Callback<> onBought);
    static void OpenGoldPackPremium(Callback<> onBought);
    static void OpenTicketPackAds(Callback<> onBought);
    static void OpenTicketPackCheap(Callback<> onBought);
    static void OpenTicketPackPremium(Callback<> onBought);
    static void EndWatchAd();

    // Each of these makes the player wait, and its callback ends the wait with `CloseLoadingScreen`.

    static void BuyFreeAgentPack(const std::string& packID, Callback<> onBought);
    /// With a `key`, sending it again settles it no second time.
    static void FinishMatch(const CampaignMatch& played, Match::MatchOutcome outcome,
                            Callback<MatchResults> onSettled, const std::string& key = "");
    static void GetFreeAgentSecondTryPrice(eFreeAgentPack pack, int tries, Callback<int> onPrice);
    /// An unreadable result counts as not bought.
    static void BuyFreeAgentSecondTry(eFreeAgentPack pack, int tries, Callback<bool> onBought);
    static void CalculateSellPrice(const DCricketer& cricketer, int tokens, Callback<int> onPrice);
    static void SellPlayer(const DCricketer& cricketer, int tokens, Callback<bool> onSold);
    /// An unreadable result counts as 9999.
    static void CheckBuyoutCost(const DCricketer& cricketer, int tokensRequired, Callback<int> onCost);
    /// An unreadable result counts as not bought.
    static void BuyoutPlayer(const DCricketer& cricketer, int tokensRequired, Callback<bool> onBought);

    static void StartLoadingScreen() { onWaitBegan.Raise("CONNECTING TO SERVER..."); }
    /// Does nothing while a request that moves gold is open: some other answer must not let the player send
    /// it twice.
    static void CloseLoadingScreen();
    static void OnApiCallError(const platform::BackendError& error);

private:
    struct Function;

    static inline int& openPayments_ = engine::PerRun(0);

    static void WriteEvent(std::string name, std::string bodyJson = "{}");
    static void ReportProblem(const std::string& heading, const std::string& description);
    static void Buy(const platform::Purchase& purchase, Callback<> onBought);
    static void OpenGoldPack(const char* event, const char* bundle, const char* allowance,
                             Callback<> onBought);
    static void OpenTicketPack(const char* event, const platform::Purchase& purchase, Callback<> onBought);
};

}  // namespace QN
