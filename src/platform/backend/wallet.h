#pragma once

#include "platform/backend/economy.h"

namespace platform {

/// One account's balances at one moment. It holds the rules; the ledger stores the result.
class Wallet {
public:
    struct Balance {
        int amount = 0;
        /// When the wait for the next unit began.
        int64_t rechargingSince = 0;

        bool operator==(const Balance&) const = default;
    };
    using Balances = std::map<std::string, Balance>;

    /// Adds what has recharged since `stored` was written; a currency it lacks starts at its initial amount.
    Wallet(const std::map<std::string, Currency>& currencies, const Balances& stored, int64_t now);

    int Amount(const std::string& code) const { return balances_.at(code).amount; }
    void Add(const std::string& code, int64_t amount);
    /// False, and nothing taken, when the balance is too low.
    [[nodiscard]] bool Take(const std::string& code, int amount);

    Inventory ToInventory() const;
    const Balances& All() const { return balances_; }

private:
    const std::map<std::string, Currency>& currencies_;
    Balances balances_;
    int64_t now_;
};

}  // namespace platform
