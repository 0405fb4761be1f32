// Sign-in, catalog, inventory and purchases. The server-side functions are in play_fab_functions.cpp.

#include "career/play_fab_controller.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "career/cc.h"
#include "data/debug.h"
#include "engine/base/wall_clock.h"
#include "platform/deployment.h"
#include "platform/device_id.h"

namespace QN {
namespace {

using platform::BackendError;
using platform::Inventory;
using Self = PlayFabController;

// What has to outlast a single request: the callbacks for answers still to come and the stores
// read so far. The two sign-in callbacks and the three inventory callbacks stay until a later call
// replaces them, and prices are looked up in storeData by store ID.
struct State {
    Self::Callback<> onCompleteAction;
    Self::Callback<std::string> onFailAction;
    std::map<std::string, Self::StorePackData> storeData;
    Self::Callback<Self::TicketData> onGetTicketData;
    Self::Callback<int, int, int> onGetCurrencyData;
    Self::Callback<Self::GoldData> onGetGoldData;
    // True from a failed inventory reading until the next one that succeeds.
    bool inventoryIsFailing = false;
};

State& state = engine::PerRun<State>();

platform::Backend& Service() {
    return platform::Use<platform::Backend>();
}

/// By value, since a callback may replace itself.
template <class Callback, class... Arguments>
void CallIfSet(Callback callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

// Puts each key on a line with its messages: key "Name" with messages "a" and "b" gives "Name: a b
// " and a line break. Without details the text is empty.
std::string DetailsText(const BackendError& error) {
    std::string text;
    for (const auto& [key, messages] : error.details) {
        text += key + ":";
        for (const std::string& message : messages) text += " " + message;
        text += " \n";
    }
    return text;
}

std::string Heading(const BackendError& error) {
    return fmt::format("HTTP:{}", error.httpStatus);
}

std::string Description(const BackendError& error) {
    return fmt::format("ERROR:{} -- {}", error.CodeName(), error.message);
}

void Log(const BackendError& error) {
    Debug::LogError(fmt::format("{}\n {}\n {}\n", Heading(error), Description(error), DetailsText(error)));
}

// Does not go through OnApiCallError, so a failed sign-in raises neither onWaitEnded nor onProblem
// here; whoever called SignIn has to tell the player.
void SignInFailed(const BackendError& error) {
    Self::isAuthenticated = false;
    const std::string details = DetailsText(error);
    Debug::LogError(fmt::format("PLAYFAB: error {} : {} : {} : {}", error.httpStatus, error.CodeName(),
                                error.message, details));
    CallIfSet(state.onFailAction, fmt::format("Error {}: {}\n{}\n{}", error.httpStatus, error.CodeName(),
                                              error.message, details));
}

// A currency that the inventory does not list counts as 0.
int Balance(const Inventory& inventory, const char* code) {
    const auto balance = inventory.balances.find(code);
    return balance == inventory.balances.end() ? 0 : balance->second;
}

std::optional<int> RechargeMaximum(const Inventory& inventory, const char* code) {
    if (!inventory.recharges.contains(code)) return std::nullopt;
    return inventory.recharges.at(code).maximum;
}

// Gives a moment on the wall clock, not a duration. With a maximum of 3, a balance of 1 and 120
// seconds to the next unit, it is now plus 120; with 3 or more in hand, or for a currency that
// does not recharge, it is kNoneComing.
int64_t NextUnitTime(const Inventory& inventory, const char* code) {
    const std::optional<int> maximum = RechargeMaximum(inventory, code);
    if (!maximum || Balance(inventory, code) >= *maximum) return kNoneComing;
    return engine::WallClock::Now() + inventory.recharges.at(code).secondsToNextUnit;
}

// Every successful reading ends here, whoever asked for it, and goes to whichever of the three
// callbacks are set. A call of GetGoldData therefore refreshes the ticket callback's figures too.
// Clearing the flag lets the next failure raise a dialog again.
void ReadInventory(const Inventory& inventory) {
    state.inventoryIsFailing = false;
    const int gold = Balance(inventory, Self::GoldCode);
    const int tickets = Balance(inventory, Self::TicketsCode);
    CallIfSet(state.onGetCurrencyData, Balance(inventory, Self::FreePackCode), gold, tickets);
    CallIfSet(state.onGetGoldData, Self::GoldData{gold, NextUnitTime(inventory, Self::FreePackCode),
                                                  NextUnitTime(inventory, Self::PremiumPackCode),
                                                  NextUnitTime(inventory, Self::AdGoldPackCode)});
    CallIfSet(state.onGetTicketData, Self::TicketData{tickets, RechargeMaximum(inventory, Self::TicketsCode),
                                                      NextUnitTime(inventory, Self::TicketsCode)});
}

// The exchange sets the flag and returns its old value, so the first failure in a row goes to
// OnApiCallError and later ones are only logged.
void InventoryFailed(const BackendError& error) {
    // Screens read the inventory whenever a dialog above them closes; a dialog each time would trap the
    // player.
    if (std::exchange(state.inventoryIsFailing, true))
        Log(error);
    else
        Self::OnApiCallError(error);
}

// Without the key, the chance keeps the value it has. Text that is not JSON parses to a discarded
// value in which find finds nothing, so the chance becomes 0, as it does when the entry is absent
// or not a number.
void ReadTitleData(const platform::Backend::TitleData& titleData) {
    const auto text = titleData.find(Self::playerTokenDataKey);
    if (text == titleData.end()) return;
    const auto data = nlohmann::json::parse(text->second, nullptr, /*allow_exceptions=*/false);
    const auto chance = data.find(Self::playerTokenPercentageExistingTokens);
    Self::percentageChanceOfGettingExistingToken =
        chance != data.end() && chance->is_number() ? chance->get<float>() : 0;
}

// The price comes from the last reading of the store, so GetStoreItems must have been answered
// first; until then the purchase would carry -1.
platform::Purchase AtStorePrice(const std::string& itemID, const char* currencyCode, const char* storeID) {
    return {itemID, currencyCode, Self::GetStoreItemPrice(itemID, currencyCode, storeID)};
}

}  // namespace

void PlayFabController::SignIn(Callback<> onComplete, Callback<std::string> onFail) {
    state.onCompleteAction = std::move(onComplete);
    state.onFailAction = std::move(onFail);
    const auto signedIn = [] {
        // Set before the callback runs, so that the callback can already call GetCatalog and
        // GetStoreItems, which return at once while this is false.
        isAuthenticated = true;
        CallIfSet(state.onCompleteAction);
    };
    Service().SignIn(platform::Deployment().Text("backend.titleId"), platform::DeviceId(), signedIn,
                     SignInFailed);
}

void PlayFabController::GetTitleData() {
    Service().GetTitleData(ReadTitleData, OnApiCallError);
}

void PlayFabController::GetCatalog(Callback<std::vector<platform::CatalogItem>> onLoaded) {
    if (isAuthenticated)
        Service().GetCatalog([=](const auto& items) { CallIfSet(onLoaded, items); }, OnApiCallError);
}

void PlayFabController::GetStoreItems(const std::string& storeID, Callback<StorePackData> onLoaded) {
    if (!isAuthenticated) return;
    const auto loaded = [=](const std::vector<platform::StoreItem>& items) {
        // The assignment replaces any earlier reading of this store, and its result is what
        // onLoaded receives, so prices can already be looked up when the callback runs.
        CallIfSet(onLoaded, state.storeData[storeID] = {storeID, items});
    };
    Service().GetStore(catalogID, storeID, loaded, OnApiCallError);
}

int PlayFabController::GetStoreItemPrice(const std::string& itemID, const std::string& currencyCode,
                                         const std::string& storeID) {
    const auto store = state.storeData.find(storeID);
    if (store == state.storeData.end()) return -1;
    // An item with the right ID but no price in this currency is passed over, so a later entry for
    // the same ID can still match.
    for (const platform::StoreItem& item : store->second.data) {
        if (item.itemId == itemID && item.virtualPrices.contains(currencyCode))
            return static_cast<int>(item.virtualPrices.at(currencyCode));
    }
    return 0;
}

void PlayFabController::GetInventory() {
    Service().GetInventory(ReadInventory, InventoryFailed);
}

void PlayFabController::GetTicketData(Callback<TicketData> onData) {
    // Stored before the request, so that the reading asked for here already reaches the new
    // callback.
    state.onGetTicketData = std::move(onData);
    GetInventory();
}

void PlayFabController::GetGoldData(Callback<GoldData> onData) {
    state.onGetGoldData = std::move(onData);
    GetInventory();
}

void PlayFabController::GetCurrencyData(Callback<int, int, int> onData) {
    state.onGetCurrencyData = std::move(onData);
    GetInventory();
}

// Counts the purchase in openPayments_ from sending to answer. Both handlers take the count down
// once, so it returns to 0 however the request ends.
void PlayFabController::Buy(const platform::Purchase& purchase, Callback<> onBought) {
    const auto bought = [onBought] {
        // Must come before onBought, which may call CloseLoadingScreen, and that does nothing
        // until the count is 0. With two payments open, the first answer leaves 1 and the wait
        // goes on.
        --openPayments_;
        GetInventory();
        CallIfSet(onBought);
    };
    const auto refused = [](const BackendError& error) {
        // Must come before OnApiCallError, which ends the wait by way of ReportProblem; with this
        // payment still counted, the wait would stay.
        --openPayments_;
        OnApiCallError(error);
    };
    ++openPayments_;
    Service().PurchaseItem(purchase, bought, refused);
}

// The event is written before the purchase, so it is sent even if the purchase is then refused.
// The pack is paid for with `allowance`, a currency of its own, and not with gold.
void PlayFabController::OpenGoldPack(const char* event, const char* bundle, const char* allowance,
                                     Callback<> onBought) {
    WriteEvent(event);
    Buy(AtStorePrice(bundle, allowance, storeIDGold), std::move(onBought));
}

void PlayFabController::OpenGoldPackAds(Callback<> onBought) {
    OpenGoldPack("goldpack_buy_ads", bundleGoldPackAds, AdGoldPackCode, std::move(onBought));
}

void PlayFabController::OpenGoldPackFree(Callback<> onBought) {
    OpenGoldPack("goldpack_buy_free", bundleGoldPackFree, FreePackCode, std::move(onBought));
}

void PlayFabController::OpenGoldPackPremium(Callback<> onBought) {
    OpenGoldPack("goldpack_buy_premium", bundleGoldPackPremium, PremiumPackCode, std::move(onBought));
}

// The event follows the callback of a successful purchase, so a refused one leaves no event,
// unlike in OpenGoldPack.
void PlayFabController::OpenTicketPack(const char* event, const platform::Purchase& purchase,
                                       Callback<> onBought) {
    Buy(purchase, [=] {
        CallIfSet(onBought);
        WriteEvent(event);
    });
}

void PlayFabController::OpenTicketPackAds(Callback<> onBought) {
    // Names no currency or price, so it sets the store itself and does without AtStorePrice.
    OpenTicketPack("ticketpack_buy_ads", {.itemId = bundleTicketPackAds, .storeId = storeIDTickets},
                   std::move(onBought));
}

void PlayFabController::OpenTicketPackCheap(Callback<> onBought) {
    OpenTicketPack("ticketpack_buy_cheap", AtStorePrice(bundleTicketPackCheap, GoldCode, storeIDTickets),
                   std::move(onBought));
}

void PlayFabController::OpenTicketPackPremium(Callback<> onBought) {
    OpenTicketPack("ticketpack_buy_premium", AtStorePrice(bundleTicketPackPremium, GoldCode, storeIDTickets),
                   std::move(onBought));
}

void PlayFabController::BuyFreeAgentPack(const std::string& packID, Callback<> onBought) {
    // The gold and ticket packs leave the wait to their callers; this one begins it before
    // sending.
    StartLoadingScreen();
    Buy(AtStorePrice(packID, GoldCode, storeIDFreeAgentPacks), [=] {
        WriteEvent("freeagentpack_buy", nlohmann::json{{"packID", packID}}.dump());
        CallIfSet(onBought);
    });
}

void PlayFabController::EndWatchAd() {
    WriteEvent("ads_watch_end");
}

void PlayFabController::WriteEvent(std::string name, std::string bodyJson) {
    const auto ignoreAnswer = [] {};
    Service().WriteEvent({std::move(name), engine::WallClock::Now(), std::move(bodyJson)}, ignoreAnswer,
                         OnApiCallError);
}

void PlayFabController::CloseLoadingScreen() {
    if (openPayments_ == 0) onWaitEnded.Raise();
}

void PlayFabController::OnApiCallError(const BackendError& error) {
    Log(error);
    // A wrong price means that the prices held here differ from the server's. Loading them again
    // keeps the next try from sending the same old price.
    if (error.code == BackendError::WrongPrice && CC::career) CC::career->LoadStoreAndCatalog();
    ReportProblem(Heading(error), Description(error));
}

void PlayFabController::ReportProblem(const std::string& heading, const std::string& description) {
    // Ends the wait first, so that it is over when listeners hear of the problem. If another
    // payment is still open, the problem is raised but the wait stays.
    CloseLoadingScreen();
    onProblem.Raise(heading, description);
}

}  // namespace QN
