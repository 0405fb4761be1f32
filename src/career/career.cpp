/*
 * Keeps a career's counters and shop figures in step with the backend. Requests go out from
 * CurrencyCheck and LoadStoreAndCatalog, and their callbacks write the answers into the balances,
 * the store figures and the pack prices. Reads of a balance pass through its check method, which
 * creates a missing counter first. Changes to a balance end by raising an event with the new
 * amount.
 */
#include "career/career.h"

#include <algorithm>

#include "career/cc.h"

namespace QN {
namespace {

using Backend = PlayFabController;

template <class Counter>
Counter& Ensure(std::optional<Counter>& counter) {
    return counter ? *counter : counter.emplace();
}

int GetVCFromBundleItem(const std::vector<platform::CatalogItem>& items, std::string_view bundleID,
                        const std::string& currencyCode) {
    // The first item with both the id and the currency counts. Without one the amount is 0, which
    // LoadedCatalog writes over the figure's default.
    for (const platform::CatalogItem& item : items) {
        if (item.itemId == bundleID && item.bundle.contains(currencyCode))
            return static_cast<int>(item.bundle.at(currencyCode));
    }
    return 0;
}

}  // namespace

// Gold and tickets start as counters at 0, while money and XP stay unset until something first
// asks for them.
Career::Career(std::string careerName, int teamID)
    : name(std::move(careerName)), gold(std::in_place), tickets(std::in_place) {
    campaign.Setup(teamID);
}

void Career::CurrencyCheck() {
    Backend::GetTicketData(Guard([this](const Backend::TicketData& data) { UpdateTickets(data); }));
    Backend::GetGoldData(Guard([this](const Backend::GoldData& data) { UpdateGold(data); }));
    // These calls do not wait for an answer: they create missing counters and announce the
    // balances as they stand now.
    GoldCheck();
    TicketsCheck();
    MoneyCheck();
    CheckXPExists();
}

void Career::LoadStoreAndCatalog() {
    Backend::GetTitleData();
    Backend::GetCatalog(Guard([this](const auto& items) { LoadedCatalog(items); }));
    Backend::GetStoreItems(Backend::storeIDGold);
    Backend::GetStoreItems(Backend::storeIDTickets, Guard([this](const auto&) { LoadedTicketStoreData(); }));
    Backend::GetStoreItems(Backend::storeIDFreeAgentPacks,
                           Guard([this](const auto&) { LoadedFreeAgentPackStoreData(); }));
}

std::optional<int> Career::FreeAgentPackPrice(eFreeAgentPack tier) const {
    const auto entry =
        std::ranges::find(FreeAgentPackPrices, GetPackId(tier), &std::pair<std::string, int>::first);
    return entry == FreeAgentPackPrices.end() ? std::nullopt : std::optional(entry->second);
}

void Career::AddGold(int amount) {
    // The balance is saved before listeners hear of it. GetGold also raises OnGoldChecked, so that
    // event comes before OnGoldChanged.
    Ensure(gold).AddMoney(amount);
    CC::Save();
    OnGoldChanged.Raise(GetGold());
}

void Career::WithdrawGold(int amount) {
    // HasGold creates a missing counter, so gold holds a value below. With a balance of 20,
    // withdrawing 25 changes nothing and raises no OnGoldChanged.
    if (!HasGold(amount)) return;
    gold->WithdrawMoney(amount);
    OnGoldChanged.Raise(GetGold());
}

void Career::AddTickets(int amount) {
    Ensure(tickets).AddMoney(amount);
    CC::Save();
    OnTicketsChanged.Raise(GetTickets(), tickets->GetMax());
}

void Career::WithdrawTickets(int amount) {
    if (!HasTickets(amount)) return;
    tickets->WithdrawMoney(amount);
    OnTicketsChanged.Raise(GetTickets(), tickets->GetMax());
}

// Unlike gold and tickets, added money is not saved here.
void Career::AddMoney(int amount) {
    MoneyCheck().AddMoney(amount);
    OnMoneyChanged.Raise(GetMoney());
}

void Career::WithdrawMoney(int amount) {
    if (!HasMoney(amount)) return;
    money->WithdrawMoney(amount);
    OnMoneyChanged.Raise(GetMoney());
}

void Career::Credit(const Reward& reward) {
    switch (reward.rewardType) {
        case Reward::RewardType::Gold: return AddGold(reward.value);
        case Reward::RewardType::Ticket: return AddTickets(reward.value);
        // AddGold and AddTickets save for themselves; a token goes straight to the squad, so this
        // case has to save on its own.
        case Reward::RewardType::PlayerToken: campaign.squad.AddPlayerToken(reward.value); CC::Save();
    }
}

// A listener of OnGoldChecked must not call GetGold or HasGold, as both lead back here and would
// raise the event again.
PlayerMoney& Career::GoldCheck() {
    OnGoldChecked.Raise(Ensure(gold).GetMoney());
    return *gold;
}

PlayerMoney& Career::TicketsCheck() {
    PlayerMoney& balance = Ensure(tickets);
    OnTicketsChecked.Raise(balance.GetMoney(), balance.GetMax());
    return balance;
}

PlayerMoney& Career::MoneyCheck() {
    return Ensure(money);
}

PlayerXP& Career::CheckXPExists() {
    return Ensure(xpData);
}

void Career::UpdateGold(const Backend::GoldData& data) {
    store.nextAdGold = data.timeNextAdGoldPack;
    store.nextFreeGold = data.timeNextFreeGold;
    store.nextFreePremiumGold = data.timeNextPremiumGold;
    // The counter restarts at 0 so that adding the backend's balance replaces the old one: 120
    // here and 150 there gives 150, not 270.
    gold.emplace();
    AddGold(data.goldAmount);
}

void Career::UpdateTickets(const Backend::TicketData& data) {
    store.nextFreeTicket = data.timeNextFreeTicket;
    // The maximum is read before the counter is replaced, because a new counter falls back to its
    // default of 20. An answer without a maximum thus keeps the current one.
    const int max = data.ticketsMax.value_or(Ensure(tickets).GetMax());
    tickets.emplace().SetMax(max);
    AddTickets(data.ticketsLeft);
}

void Career::LoadedCatalog(const std::vector<platform::CatalogItem>& items) {
    store.adsGoldPackAmount = GetVCFromBundleItem(items, Backend::bundleGoldPackAds, Backend::GoldCode);
    store.freeGoldPackAmount = GetVCFromBundleItem(items, Backend::bundleGoldPackFree, Backend::GoldCode);
    store.premiumGoldPackAmount =
        GetVCFromBundleItem(items, Backend::bundleGoldPackPremium, Backend::GoldCode);
    store.freeTicketsAmount = GetVCFromBundleItem(items, Backend::bundleTicketPackAds, Backend::TicketsCode);
    store.cheapTicketsAmount =
        GetVCFromBundleItem(items, Backend::bundleTicketPackCheap, Backend::TicketsCode);
    store.premiumTicketsAmount =
        GetVCFromBundleItem(items, Backend::bundleTicketPackPremium, Backend::TicketsCode);
}

// The store's answer only triggers this; the prices are then looked up in the backend by item and
// store id.
void Career::LoadedTicketStoreData() {
    store.cheapPackPrice = Backend::GetStoreItemPrice(Backend::bundleTicketPackCheap, Backend::GoldCode,
                                                      Backend::storeIDTickets);
    store.premiumPackPrice = Backend::GetStoreItemPrice(Backend::bundleTicketPackPremium, Backend::GoldCode,
                                                        Backend::storeIDTickets);
}

void Career::LoadedFreeAgentPackStoreData() {
    // Old entries must go first: FreeAgentPackPrice takes the first match, so a second answer
    // would otherwise leave the old prices in force.
    FreeAgentPackPrices.clear();
    for (eFreeAgentPack tier : kFreeAgentPacks) {
        const std::string packID = GetPackId(tier);
        FreeAgentPackPrices.emplace_back(
            packID, Backend::GetStoreItemPrice(packID, Backend::GoldCode, Backend::storeIDFreeAgentPacks));
    }
}

}  // namespace QN
