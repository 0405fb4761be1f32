#pragma once

#include <optional>

#include "platform/backend/wallet.h"
#include "platform/sqlite.h"

namespace platform {

/// The embedded backend's database: accounts, their balances and the event log. Failures throw `IoError`.
class Ledger {
public:
    using Account = int64_t;

    explicit Ledger(const Path& file);

    Account FindOrCreateAccount(const std::string& titleId, const std::string& deviceId);
    /// Runs `work` on the account's wallet as it stands now and stores what it made of it, in one
    /// transaction: when `work` throws, nothing changes.
    void WithWallet(Account account, const Economy& economy, const std::function<void(Wallet&)>& work);
    /// What a call made under `key` answered. Meant for use within `WithWallet`, so that the answer is kept
    /// in the same transaction as what the call did.
    std::optional<std::string> Answer(Account account, const std::string& key);
    void KeepAnswer(Account account, const std::string& key, const std::string& answer);
    void Record(Account account, const PlayerEvent& event);
    /// Oldest first.
    std::vector<PlayerEvent> Events(Account account);

private:
    Database database_;
};

}  // namespace platform
