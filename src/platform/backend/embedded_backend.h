#pragma once

#include "platform/backend/ledger.h"

namespace platform {

/// The backend inside the game, so that the career needs no account and no network.
class EmbeddedBackend : public Backend {
public:
    /// The database is opened by the first sign-in.
    explicit EmbeddedBackend(Path databaseFile, Economy economy = Economy::BuiltIn());

    void SignIn(std::string titleId, std::string deviceId, On<> done, OnError failed) override;
    void GetTitleData(On<TitleData> done, OnError failed) override;
    void GetCatalog(On<std::vector<CatalogItem>> done, OnError failed) override;
    void GetStore(std::string catalogId, std::string storeId, On<std::vector<StoreItem>> done,
                  OnError failed) override;
    void GetInventory(On<Inventory> done, OnError failed) override;
    void PurchaseItem(Purchase purchase, On<> done, OnError failed) override;
    void RunFunction(std::string name, std::string argumentsJson, On<FunctionResult> done,
                     OnError failed) override;
    void WriteEvent(PlayerEvent event, On<> done, OnError failed) override;

    /// The signed-in account's event log, oldest first.
    std::vector<PlayerEvent> Events();

protected:
    using Answer = std::function<void()>;

    struct Request {
        /// "SignIn", "GetInventory" and so on; for a function, the function's name.
        std::string name;
        /// Does the work and returns the call that tells the sender.
        std::function<Answer()> serve;
        OnError failed;
    };

    /// Serves and answers within one later frame, so the game cannot close between a charge and its goods.
    virtual void Send(Request request);

private:
    /// `work` may throw `BackendError` or `IoError`.
    void Submit(std::string name, OnError failed, std::function<Answer()> work);
    /// Throws `BackendError` when nobody is signed in.
    Ledger::Account SignedInAccount() const;
    void WithWallet(const std::function<void(Wallet&)>& work);
    const std::vector<StoreItem>& Store(const std::string& storeId) const;
    const StoreItem& Listing(const Purchase& purchase) const;
    void Sell(const Purchase& purchase, Wallet& wallet) const;

    Path databaseFile_;
    Economy economy_;
    std::optional<Ledger> ledger_;
    std::optional<Ledger::Account> account_;
};

}  // namespace platform
