/*
 * Answers a backend call given by name and JSON text. `RunBackendFunction` looks the name up in
 * `kFunctions`, parses the text and hands the handler a `Call`, which joins the arguments to the
 * price tables and the wallet. A handler gets checked values and prices through the `Call`, may
 * then change the wallet, and returns JSON that is dumped to text. A bad argument travels as
 * `std::invalid_argument` and becomes a script error at the end.
 */
#include "platform/backend/functions.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Json = nlohmann::json;

const std::string kGold = "GL";
const std::string kTickets = "TK";
constexpr int kBestOverall = 100;
constexpr int kTokensToUnlock = 3;
constexpr int kLargestCount = 999;

/// One call of a function. Each reads all its arguments before it touches the wallet.
struct Call {
    const Json& arguments;
    const Economy& economy;
    Wallet& wallet;

    // The range is compared as `double`, before narrowing, so a number too big for `int` is
    // refused instead of wrapping. 3.0 is refused too, since it is not stored as an integer.
    int Int(const char* name, int lowest, int highest) const {
        const auto value = arguments.find(name);
        if (value == arguments.end() || !value->is_number_integer() || value->get<double>() < lowest ||
            value->get<double>() > highest)
            throw std::invalid_argument(
                fmt::format("{} must be a whole number from {} to {}", name, lowest, highest));
        return *value;
    }

    /// The entry of `table` that the argument names.
    template <class Table>
    const typename Table::value_type& Entry(const char* name, const Table& table) const {
        const auto value = arguments.find(name);
        // A missing argument and one that is not a string both end as `table.end()`, so they get
        // the same error as an unknown name.
        const auto entry = value != arguments.end() && value->is_string() ? table.find(*value) : table.end();
        if (entry == table.end()) throw std::invalid_argument(fmt::format("{} is not a known name", name));
        return *entry;
    }

    // `tries` counts from 1, and tries past the end of the list cost the last price: with three
    // prices, try 5 gives min(5, 3) - 1 = index 2.
    int PickPrice(int mostTries) const {
        const std::vector<int>& prices = Entry("pk", economy.extraPickPrices).second;
        return prices.at(std::min<size_t>(Int("tries", 1, mostTries), prices.size()) - 1);
    }

    int SalePrice(int fewestTokens) const {
        return economy.TokenSalePrice(Int("po", 0, kBestOverall)) * Int("tk", fewestTokens, kLargestCount);
    }

    int BuyoutPrice() const {
        return economy.TokenPrice(Int("po", 0, kBestOverall)) * Int("tr", 1, kTokensToUnlock);
    }
};

Json PlayMatchTickets(const Call& call) {
    // These two are only checked for range; their values play no part in the result.
    call.Int("id", -1, kLargestCount);
    call.Int("se", -1, kLargestCount);
    const auto& [outcome, percent] = call.Entry("mr", call.economy.matchGoldPercent);
    // Multiplied before dividing, and the fraction is dropped: 155 at 50 percent gives 7750 / 100
    // = 77.
    const int gold = call.Int("ge", 0, call.economy.matchGoldLimit) * percent / 100;
    const int tokens = call.Int("pt", 0, call.economy.matchTokenLimit);
    // The match is over by now, so a short balance is emptied rather than refused.
    const int tickets = std::min(call.Int("tp", 0, kLargestCount), call.wallet.Amount(kTickets));

    // `tickets` was capped at the balance above, so this succeeds even when the balance is 0.
    const bool charged = call.wallet.Take(kTickets, tickets);
    call.wallet.Add(kGold, gold);
    return {{"ts", charged ? tickets : 0}, {"ge", gold}, {"pte", outcome == "Cha" ? tokens : 0}};
}

Json GetFreeAgentSecondTryPrice(const Call& call) {
    return call.PickPrice(kLargestCount);
}

Json BuyFreeAgentSecondTry(const Call& call) {
    // Buying stops at the end of the price list, whereas the quote goes on repeating the last
    // price.
    const int picksForSale = static_cast<int>(call.Entry("pk", call.economy.extraPickPrices).second.size());
    return {{"bought", call.wallet.Take(kGold, call.PickPrice(picksForSale))}};
}

Json CheckTokenSellPrice(const Call& call) {
    // A quote may be for no tokens, which gives 0; a sale needs at least one.
    return call.SalePrice(0);
}

Json SellPlayerTokens(const Call& call) {
    call.wallet.Add(kGold, call.SalePrice(1));
    return true;
}

Json CheckBuyoutCost(const Call& call) {
    return {{"cost", call.BuyoutPrice()}};
}

Json BuyoutPlayer(const Call& call) {
    // Too little gold is an ordinary answer with `bought` false, not a script error.
    return {{"bought", call.wallet.Take(kGold, call.BuyoutPrice())}};
}

const std::map<std::string, Json (*)(const Call&)> kFunctions = {
    {"PlayMatchTickets", PlayMatchTickets},
    {"GetFreeAgentSecondTryPrice", GetFreeAgentSecondTryPrice},
    {"BuyFreeAgentSecondTry", BuyFreeAgentSecondTry},
    {"CheckTokenSellPrice", CheckTokenSellPrice},
    {"SellPlayerTokens", SellPlayerTokens},
    {"CheckBuyoutCost", CheckBuyoutCost},
    {"BuyoutPlayer", BuyoutPlayer},
};

}  // namespace

FunctionResult RunBackendFunction(const std::string& name, const std::string& argumentsJson,
                                  const Economy& economy, Wallet& wallet) {
    const auto function = kFunctions.find(name);
    if (function == kFunctions.end())
        throw BackendError{404, BackendError::FunctionNotFound, "There is no function called " + name};
    try {
        // Text that does not parse gives a discarded value, in which `find` finds nothing, so it
        // is reported as a missing argument.
        const Json arguments = Json::parse(argumentsJson, nullptr, /*allow_exceptions=*/false);
        return {function->second({arguments, economy, wallet}).dump()};
    } catch (const std::invalid_argument& error) {
        return {.error = ScriptError{"InvalidArgument", error.what(), "in " + name}};
    }
}

}  // namespace platform
