/*
 * Applies the rules for spending, earning and recharging to one account's balances. The
 * constructor brings stored balances up to `now`, and that same moment serves `Take` and
 * `ToInventory`, so a wallet is meant for brief use. A currency code the economy lacks makes the
 * lookups throw.
 */
#include "platform/backend/wallet.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// Turns whole waits into units and carries the rest over. With a maximum of 5, 600 seconds a unit,
// 2 held and 1500 seconds waited, it gives 2 units, and the new start lies 300 seconds back.
Wallet::Balance Recharged(Wallet::Balance balance, const Currency& currency, int64_t now) {
    // Also catches currencies that do not recharge, whose maximum is 0, before the division below.
    if (balance.amount >= currency.rechargeMaximum) return balance;
    // A clock that was put back restarts the wait; it must not stretch it.
    const int64_t since = std::min(balance.rechargingSince, now);
    const int64_t units = std::min<int64_t>((now - since) / currency.rechargeSeconds,
                                            currency.rechargeMaximum - balance.amount);
    return {balance.amount + static_cast<int>(units), since + units * currency.rechargeSeconds};
}

}  // namespace

// Keeps a reference to `currencies`, which must outlive the wallet.
Wallet::Wallet(const std::map<std::string, Currency>& currencies, const Balances& stored, int64_t now)
    : currencies_(currencies), now_(now) {
    for (const auto& [code, currency] : currencies) {
        const auto held = stored.find(code);
        balances_[code] =
            held == stored.end() ? Balance{currency.initial, now} : Recharged(held->second, currency, now);
    }
}

void Wallet::Add(const std::string& code, int64_t amount) {
    int& held = balances_.at(code).amount;
    // Summed in 64 bits and capped, so a full `int` stays at its maximum instead of turning
    // negative.
    held = static_cast<int>(std::min<int64_t>(held + amount, std::numeric_limits<int>::max()));
}

bool Wallet::Take(const std::string& code, int amount) {
    Balance& balance = balances_.at(code);
    if (balance.amount < amount) return false;
    // Time spent full does not count towards the next unit.
    if (balance.amount >= currencies_.at(code).rechargeMaximum) balance.rechargingSince = now_;
    balance.amount -= amount;
    return true;
}

Inventory Wallet::ToInventory() const {
    Inventory inventory;
    for (const auto& [code, balance] : balances_) {
        inventory.balances[code] = balance.amount;
        const Currency& currency = currencies_.at(code);
        if (currency.rechargeMaximum == 0) continue;
        // Less than one whole wait, since the constructor has paid out the rest. A full balance
        // shows the whole wait.
        const int64_t waited = balance.amount < currency.rechargeMaximum ? now_ - balance.rechargingSince : 0;
        inventory.recharges[code] = {currency.rechargeMaximum,
                                     currency.rechargeSeconds - static_cast<int>(waited)};
    }
    return inventory;
}

}  // namespace platform
