#pragma once

#include <string_view>
#include <utility>

#include "platform/backend/backend.h"

namespace platform {

struct Currency {
    /// What a new account holds.
    int initial = 0;
    /// Below `rechargeMaximum`, one unit comes every `rechargeSeconds`. Both are 0 when none ever does.
    int rechargeMaximum = 0;
    int rechargeSeconds = 0;
};

/// Everything the embedded backend sells and pays, as read from its data file.
struct Economy {
    Backend::TitleData titleData;
    std::map<std::string, Currency> currencies;
    std::string catalogId;
    std::vector<CatalogItem> catalog;
    std::map<std::string, std::vector<StoreItem>> stores;

    /// The share of a match's gold that is paid, by the outcome's first three letters.
    std::map<std::string, int> matchGoldPercent;
    /// The most that a report of one match may claim.
    int matchGoldLimit = 0;
    int matchTokenLimit = 0;
    /// By pack tier, the gold for the second pick, the third, and so on.
    std::map<std::string, std::vector<int>> extraPickPrices;
    /// Points of a curve from a cricketer's overall to the gold that one of his tokens costs, rising.
    std::vector<std::pair<int, int>> tokenPrices;
    int tokenSalePercent = 0;

    /// Throws an error that names `source` and what is wrong.
    static Economy Parse(std::string_view json, std::string_view source);
    static Economy BuiltIn();

    int TokenPrice(int overall) const;
    int TokenSalePrice(int overall) const { return TokenPrice(overall) * tokenSalePercent / 100; }
};

}  // namespace platform
