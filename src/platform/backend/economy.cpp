/*
 * Reads the economy from JSON and prices tokens from it. Parse checks the data as it goes, so that
 * later lookups can rely on it, and puts the source's name before any error. ReadShop has to read
 * the currencies first, because every bundle and store price is checked against them. TokenPrice
 * depends on ReadFunctionPrices having accepted only a non-empty, rising curve.
 */
#include "platform/backend/economy.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Also keeps TokenSalePrice within a 32-bit int: 1'000'000 * 100 is 100'000'000.
constexpr int kLargestAmount = 1'000'000;

int Amount(const Json& value) {
    // Only whole numbers pass: 5 does, while 5.0, "5" and -5 are refused.
    if (!value.is_number_integer() || value < 0 || value > kLargestAmount)
        throw std::runtime_error(value.dump() + " is not an amount");
    return value;
}

Amounts ReadAmounts(const Json& amounts, const Economy& economy) {
    Amounts result;
    for (const auto& [code, amount] : amounts.items()) {
        if (!economy.currencies.contains(code)) throw std::runtime_error("unknown currency " + code);
        result[code] = Amount(amount);
    }
    return result;
}

void ReadShop(const Json& root, Economy& economy) {
    for (const auto& [code, entry] : root.at("currencies").items()) {
        const Currency currency{Amount(entry.at("initial")), Amount(entry.value("rechargeMaximum", 0)),
                                Amount(entry.value("rechargeSeconds", 0))};
        // Both settings or neither: a maximum of 10 with 0 seconds is refused. A setting left out
        // counts as 0.
        if ((currency.rechargeMaximum > 0) != (currency.rechargeSeconds > 0))
            throw std::runtime_error(code + " has only half of its recharge settings");
        economy.currencies[code] = currency;
    }

    economy.catalogId = root.at("catalogId");
    const Json& catalog = root.at("catalog");
    for (const auto& [itemId, bundle] : catalog.items())
        economy.catalog.push_back({itemId, ReadAmounts(bundle, economy)});

    for (const auto& [storeId, items] : root.at("stores").items()) {
        // Creates the entry even for a store without items, so that it is found as an empty store
        // and not reported as missing.
        auto& store = economy.stores[storeId];
        for (const auto& [itemId, prices] : items.items()) {
            // EmbeddedBackend::Sell looks a listed item up in the catalog without testing the
            // result, and relies on this check.
            if (!catalog.contains(itemId)) throw std::runtime_error(itemId + " is not in the catalog");
            store.push_back({itemId, ReadAmounts(prices, economy)});
        }
    }
}

void ReadFunctionPrices(const Json& root, Economy& economy) {
    const Json& match = root.at("match");
    for (const auto& [outcome, percent] : match.at("goldPercent").items())
        economy.matchGoldPercent[outcome] = std::min(Amount(percent), 100);
    economy.matchGoldLimit = Amount(match.at("goldLimit"));
    economy.matchTokenLimit = Amount(match.at("tokenLimit"));

    for (const auto& [tier, prices] : root.at("extraPickPrices").items()) {
        // The entry is made by the first price, so a tier with an empty list has none in the map.
        for (const Json& price : prices) economy.extraPickPrices[tier].push_back(Amount(price));
    }

    auto& curve = economy.tokenPrices;
    for (const Json& point : root.at("tokenPrices")) {
        const int overall = Amount(point.at(0));
        // Two points with the same overall would make TokenPrice divide by zero, and its binary
        // search needs sorted points.
        if (!curve.empty() && overall <= curve.back().first)
            throw std::runtime_error("tokenPrices must rise by overall");
        curve.emplace_back(overall, Amount(point.at(1)));
    }
    if (curve.empty()) throw std::runtime_error("tokenPrices is empty");
    economy.tokenSalePercent = std::min(Amount(root.at("tokenSalePercent")), 100);
}

}  // namespace

Economy Economy::Parse(std::string_view json, std::string_view source) {
    try {
        const Json root = Json::parse(json);
        Economy economy;
        // Values are kept as JSON text, so a string keeps its quotation marks.
        for (const auto& [key, value] : root.at("titleData").items()) economy.titleData[key] = value.dump();
        ReadShop(root, economy);
        ReadFunctionPrices(root, economy);
        return economy;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", source, error.what()));
    }
}

Economy Economy::BuiltIn() {
    constexpr std::string_view kAsset = "data/backend.json";
    return Parse(engine::ReadAsset(kAsset), kAsset);
}

// Interpolates between neighbouring points and holds the end prices flat. With points (60, 100)
// and (70, 200), 65 costs 100 + 100 * 5 / 10 = 150, 50 costs 100 and 80 costs 200. An overall
// exactly on a point gets that point's price. The division drops fractions.
int Economy::TokenPrice(int overall) const {
    const auto above = std::ranges::upper_bound(tokenPrices, overall, {}, &std::pair<int, int>::first);
    // Has to come before std::prev, as there is no point before the first.
    if (above == tokenPrices.begin()) return above->second;
    const auto [fromOverall, fromPrice] = *std::prev(above);
    if (above == tokenPrices.end()) return fromPrice;
    return fromPrice + (above->second - fromPrice) * (overall - fromOverall) / (above->first - fromOverall);
}

}  // namespace platform
