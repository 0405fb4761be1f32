#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/client.h"

namespace platform {

/// Why the backend refused a request, or could not serve it.
struct BackendError {
    enum Code {
        Unavailable = 1,
        NotSignedIn,
        InvalidRequest,
        ItemNotFound,
        StoreNotFound,
        FunctionNotFound,
        InsufficientFunds,
        WrongPrice = 1053,
    };

    int httpStatus = 400;
    Code code = InvalidRequest;
    std::string message;
    /// Messages by the argument they are about.
    std::map<std::string, std::vector<std::string>> details;

    std::string CodeName() const;
};

/// Amounts by currency code.
using Amounts = std::map<std::string, uint32_t>;

struct CatalogItem {
    std::string itemId;
    /// What buying it adds to the balances; empty unless it is a bundle.
    Amounts bundle;
};

struct StoreItem {
    std::string itemId;
    Amounts virtualPrices;
    Amounts realPrices;
};

struct Inventory {
    struct Recharge {
        int maximum = 0;
        int secondsToNextUnit = 0;
    };

    std::map<std::string, int> balances;
    /// Only for the currencies that recharge.
    std::map<std::string, Recharge> recharges;
};

struct Purchase {
    std::string itemId;
    /// Empty for an item that its store gives away.
    std::string currency;
    /// What the buyer believes it costs.
    int price = 0;
    /// Empty for whichever store lists the item.
    std::string storeId;
};

/// The function was reached, and failed.
struct ScriptError {
    std::string name;
    std::string message;
    std::string stackTrace;
};

struct FunctionResult {
    std::string json;
    std::optional<ScriptError> error;
};

struct PlayerEvent {
    std::string name;
    int64_t utcTime = 0;
    std::string bodyJson = "{}";
};

/// The service that keeps the career's currencies. Each request calls exactly one of its two callbacks, on a
/// later frame; the answers to several requests may come in any order.
class Backend : public Client {
public:
    template <class... Answer>
    using On = std::function<void(const Answer&...)>;
    using OnError = On<BackendError>;
    using TitleData = std::map<std::string, std::string>;

    /// Creates the device's account when it has none.
    virtual void SignIn(std::string titleId, std::string deviceId, On<> done, OnError failed) = 0;
    virtual void GetTitleData(On<TitleData> done, OnError failed) = 0;
    virtual void GetCatalog(On<std::vector<CatalogItem>> done, OnError failed) = 0;
    virtual void GetStore(std::string catalogId, std::string storeId, On<std::vector<StoreItem>> done,
                          OnError failed) = 0;
    virtual void GetInventory(On<Inventory> done, OnError failed) = 0;
    virtual void PurchaseItem(Purchase purchase, On<> done, OnError failed) = 0;
    virtual void RunFunction(std::string name, std::string argumentsJson, On<FunctionResult> done,
                             OnError failed) = 0;
    virtual void WriteEvent(PlayerEvent event, On<> done, OnError failed) = 0;
};

}  // namespace platform
