/*
 * Keeps accounts, balances, events and answers in an SQLite database. The main path is
 * `WithWallet`: it reads an account's rows, builds a `Wallet` brought up to the present, lets the
 * caller change it and writes back the rows that differ, all in one transaction. The other methods
 * are single statements that join whatever transaction is open around them.
 */
#include "platform/backend/ledger.h"

#include "engine/base/wall_clock.h"

namespace platform {
namespace {

// Runs on every opening, hence `IF NOT EXISTS`. The code below leans on the constraints: `UNIQUE`
// for creating accounts, the primary keys for replacing balances and for keeping one answer per
// key.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, title TEXT NOT NULL, device TEXT NOT NULL, UNIQUE (title, device));
    CREATE TABLE IF NOT EXISTS balances (
        account INTEGER NOT NULL, currency TEXT NOT NULL, amount INTEGER NOT NULL CHECK (amount >= 0),
        recharging_since INTEGER NOT NULL, PRIMARY KEY (account, currency));
    CREATE TABLE IF NOT EXISTS events (
        id INTEGER PRIMARY KEY, account INTEGER NOT NULL, name TEXT NOT NULL, time INTEGER NOT NULL,
        body TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS answers (
        account INTEGER NOT NULL, key TEXT NOT NULL, answer TEXT NOT NULL, PRIMARY KEY (account, key));
)";

}  // namespace

Ledger::Ledger(const Path& file) : database_(file, kSchema) {}

Ledger::Account Ledger::FindOrCreateAccount(const std::string& titleId, const std::string& deviceId) {
    // 0 stands for "not found"; the ids SQLite hands out start at 1.
    Account account = 0;
    const auto find = [&] {
        Rows row =
            database_.Query("SELECT id FROM accounts WHERE title = ? AND device = ?", {titleId, deviceId});
        return row.Next() ? (account = row.Int(0)) != 0 : false;
    };
    // Signing in to an account that exists writes nothing, so it works on a folder that cannot be written.
    if (find()) return account;
    database_.Transaction([&] {
        database_.Execute("INSERT OR IGNORE INTO accounts (title, device) VALUES (?, ?)",
                          {titleId, deviceId});
        // Looks again instead of taking the inserted id: if another connection created the account
        // since the first look, the insert is ignored and this finds that row.
        find();
    });
    return account;
}

void Ledger::WithWallet(Account account, const Economy& economy, const std::function<void(Wallet&)>& work) {
    database_.Transaction([&] {
        Wallet::Balances stored;
        for (Rows row = database_.Query(
                 "SELECT currency, amount, recharging_since FROM balances WHERE account = ?", {account});
             row.Next();)
            stored[row.Text(0)] = {static_cast<int>(row.Int(1)), row.Int(2)};

        // Recharging happens here, so a balance can differ from its stored row even if `work` does
        // nothing.
        Wallet wallet(economy.currencies, stored, engine::WallClock::Now());
        work(wallet);

        // Goes through the economy's currencies only; a stored currency that the economy no longer
        // has keeps its row.
        for (const auto& [code, balance] : wallet.All()) {
            if (stored.contains(code) && stored.at(code) == balance) continue;
            database_.Execute("INSERT OR REPLACE INTO balances VALUES (?, ?, ?, ?)",
                              {account, code, int64_t{balance.amount}, balance.rechargingSince});
        }
    });
}

std::optional<std::string> Ledger::Answer(Account account, const std::string& key) {
    Rows row = database_.Query("SELECT answer FROM answers WHERE account = ? AND key = ?", {account, key});
    if (!row.Next()) return std::nullopt;
    return row.Text(0);
}

void Ledger::KeepAnswer(Account account, const std::string& key, const std::string& answer) {
    // A plain `INSERT`, so a second answer under the same key fails instead of replacing the
    // first.
    database_.Execute("INSERT INTO answers VALUES (?, ?, ?)", {account, key, answer});
}

void Ledger::Record(Account account, const PlayerEvent& event) {
    database_.Execute("INSERT INTO events (account, name, time, body) VALUES (?, ?, ?, ?)",
                      {account, event.name, event.utcTime, event.bodyJson});
}

std::vector<PlayerEvent> Ledger::Events(Account account) {
    std::vector<PlayerEvent> events;
    // Ordered by id, which is the order of recording, even if the events' own times run backwards.
    for (Rows row =
             database_.Query("SELECT name, time, body FROM events WHERE account = ? ORDER BY id", {account});
         row.Next();)
        events.push_back({row.Text(0), row.Int(1), row.Text(2)});
    return events;
}

}  // namespace platform
