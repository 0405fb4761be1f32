#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "career/campaign.h"
#include "career/counters.h"
#include "career/play_fab_controller.h"

namespace QN {

struct PlayerInfo {
    int number = 0;
    std::optional<std::string> name;
    std::optional<std::string> nationality;
};

/// What the shops show. It is never saved: these defaults stand until the backend has answered.
struct StoreFigures {
    /// Wall-clock times, or `kNoneComing` while there is nothing to wait for.
    int64_t nextFreeTicket = kNoneComing;
    int64_t nextFreeGold = kNoneComing;
    int64_t nextFreePremiumGold = kNoneComing;
    int64_t nextAdGold = kNoneComing;

    int adsGoldPackAmount = 25;
    int freeGoldPackAmount = 90;
    int premiumGoldPackAmount = 450;
    int freeTicketsAmount = 1;
    int cheapTicketsAmount = 5;
    int premiumTicketsAmount = 10;
    /// Of the ticket packs, in gold.
    int cheapPackPrice = 19;
    int premiumPackPrice = 99;
};

/// The root of a card career, and what its file holds. Gold and tickets are copies of the backend's balances:
/// every inventory answer overwrites them.
class Career : public engine::Entity {
public:
    static inline auto& OnMoneyChanged = engine::PerRun<engine::Event<int>>();
    static inline auto& OnGoldChanged = engine::PerRun<engine::Event<int>>();
    /// The amount and the maximum.
    static inline auto& OnTicketsChanged = engine::PerRun<engine::Event<int, int>>();
    /// Raised by every use of the balance, so whatever shows it stays current.
    static inline auto& OnGoldChecked = engine::PerRun<engine::Event<int>>();
    static inline auto& OnTicketsChecked = engine::PerRun<engine::Event<int, int>>();

    std::string name;
    Campaign campaign;
    std::optional<PlayerInfo> info;
    std::optional<PlayerXP> xpData;
    std::optional<PlayerMoney> money;
    std::optional<PlayerMoney> gold;
    std::optional<PlayerMoney> tickets;
    /// In gold, by catalog item id.
    std::vector<std::pair<std::string, int>> FreeAgentPackPrices;

    StoreFigures store;

    Career() = default;
    /// A new career for that club, with a starting eleven.
    Career(std::string careerName, int teamID);

    /// Asks the backend for the balances, and creates any counter that is missing.
    void CurrencyCheck();
    /// Asks the backend for the title data, the catalog and the three stores.
    void LoadStoreAndCatalog();
    /// Nothing until the store has named a price.
    std::optional<int> FreeAgentPackPrice(eFreeAgentPack tier) const;

    // Adding gold or tickets saves the career. Withdrawing does not, and does nothing to a short balance.

    int GetGold() { return GoldCheck().GetMoney(); }
    bool HasGold(int amount) { return GoldCheck().HasEnoughMoney(amount); }
    void AddGold(int amount);
    void WithdrawGold(int amount);

    int GetTickets() { return TicketsCheck().GetMoney(); }
    bool HasTickets(int amount) { return TicketsCheck().HasEnoughMoney(amount); }
    bool HasEnoughTicketsToPlayMatch(const CampaignMatch& match) { return HasTickets(match.ticketPrice); }
    void AddTickets(int amount);
    void WithdrawTickets(int amount);

    int GetMoney() { return MoneyCheck().GetMoney(); }
    bool HasMoney(int amount) { return MoneyCheck().HasEnoughMoney(amount); }
    void AddMoney(int amount);
    void WithdrawMoney(int amount);

    int GetXP() { return CheckXPExists().GetXP(); }
    void AddXP(int amount) { CheckXPExists().AddXP(amount); }
    int GetLevel() { return PlayerXP::GetLevelFromXP(GetXP()); }

    /// Gives the squad or the balance what the reward holds.
    void Credit(const Reward& reward);

private:
    PlayerMoney& GoldCheck();
    PlayerMoney& TicketsCheck();
    PlayerMoney& MoneyCheck();
    PlayerXP& CheckXPExists();

    void UpdateGold(const PlayFabController::GoldData& data);
    void UpdateTickets(const PlayFabController::TicketData& data);
    void LoadedCatalog(const std::vector<platform::CatalogItem>& items);
    void LoadedTicketStoreData();
    void LoadedFreeAgentPackStoreData();
};

}  // namespace QN
