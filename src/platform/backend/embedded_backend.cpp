/*
 * Serves backend requests from the economy data and a local ledger. Each public call packs its
 * work into a function; Submit wraps it so that refusals and storage errors become calls to
 * `failed`, and Send runs it on a later frame. The work returns the answering call instead of
 * making it. SignIn has to succeed first, since it opens the ledger and sets the account that the
 * other requests need.
 */
#include "platform/backend/embedded_backend.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/backend/functions.h"

namespace platform {
namespace {

void Require(bool valid, const std::string& argument, const std::string& rule) {
    if (!valid)
        throw BackendError{
            400, BackendError::InvalidRequest, "The request is not valid", {{argument, {rule}}}};
}

/// Nothing for an item that is given away; else its price in the offered currency, if it has one.
bool IsRightPrice(const StoreItem& item, const Purchase& offer) {
    // A given-away item accepts only an offer that names no currency and a price of 0.
    if (item.virtualPrices.empty()) return offer.currency.empty() && offer.price == 0;
    const auto price = item.virtualPrices.find(offer.currency);
    // The listed price is unsigned and the offer signed: with a plain ==, an offer of -1 would
    // equal 4294967295.
    return price != item.virtualPrices.end() && std::cmp_equal(price->second, offer.price);
}

}  // namespace

EmbeddedBackend::EmbeddedBackend(Path databaseFile, Economy economy)
    : databaseFile_(std::move(databaseFile)), economy_(std::move(economy)) {}

void EmbeddedBackend::SignIn(std::string titleId, std::string deviceId, On<> done, OnError failed) {
    // Captures copies, because the work runs after this call has returned and its arguments are
    // gone.
    Submit("SignIn", failed, [=, this] {
        Require(!titleId.empty(), "titleId", "must not be empty");
        Require(!deviceId.empty(), "deviceId", "must not be empty");
        // Opened once and kept for later sign-ins. If opening throws, ledger_ stays empty and the
        // next SignIn tries again. account_ is set only after this, so a set account implies an
        // open ledger.
        if (!ledger_) ledger_.emplace(databaseFile_);
        account_ = ledger_->FindOrCreateAccount(titleId, deviceId);
        return done;
    });
}

void EmbeddedBackend::GetTitleData(On<TitleData> done, OnError failed) {
    Submit("GetTitleData", failed, [=, this] {
        // Called only for its check: it throws when nobody is signed in, and the result is not
        // needed.
        SignedInAccount();
        // std::bind stores a copy of the data, so the answer does not point into economy_.
        return std::bind(done, economy_.titleData);
    });
}

void EmbeddedBackend::GetCatalog(On<std::vector<CatalogItem>> done, OnError failed) {
    Submit("GetCatalog", failed, [=, this] {
        SignedInAccount();
        return std::bind(done, economy_.catalog);
    });
}

void EmbeddedBackend::GetStore(std::string catalogId, std::string storeId, On<std::vector<StoreItem>> done,
                               OnError failed) {
    Submit("GetStore", failed, [=, this] {
        SignedInAccount();
        Require(catalogId == economy_.catalogId, "catalogId", "names no catalog");
        return std::bind(done, Store(storeId));
    });
}

void EmbeddedBackend::GetInventory(On<Inventory> done, OnError failed) {
    Submit("GetInventory", failed, [=, this] {
        Inventory inventory;
        WithWallet([&](Wallet& wallet) { inventory = wallet.ToInventory(); });
        return std::bind(done, inventory);
    });
}

void EmbeddedBackend::PurchaseItem(Purchase purchase, On<> done, OnError failed) {
    Submit("PurchaseItem", failed, [=, this] {
        WithWallet([&](Wallet& wallet) { Sell(purchase, wallet); });
        return done;
    });
}

void EmbeddedBackend::RunFunction(std::string name, std::string argumentsJson, On<FunctionResult> done,
                                  OnError failed) {
    Submit(name, failed, [=, this] {
        // A call with a key is done once: asked again, it gives the same answer and changes nothing.
        const auto arguments = nlohmann::json::parse(argumentsJson, nullptr, /*allow_exceptions=*/false);
        // The function's name is part of the key, so key "7" sent to functions A and B gives "A:7"
        // and "B:7", two separate answers. Arguments that are not a JSON object, or whose key is
        // not a string, leave it empty, and the call runs every time.
        const auto key = arguments.is_object() && arguments.contains("key") && arguments["key"].is_string()
                             ? name + ":" + arguments["key"].get<std::string>()
                             : "";
        FunctionResult result;
        WithWallet([&](Wallet& wallet) {
            // Looked up inside WithWallet, whose sign-in check has by then passed, so ledger_ and
            // account_ are both set.
            if (const auto kept = key.empty() ? std::nullopt : ledger_->Answer(*account_, key))
                return void(result = {*kept});
            result = RunBackendFunction(name, argumentsJson, economy_, wallet);
            // A failed run is not kept, so asking again with the same key runs the function again.
            if (!key.empty() && !result.error) ledger_->KeepAnswer(*account_, key, result.json);
        });
        return std::bind(done, result);
    });
}

void EmbeddedBackend::WriteEvent(PlayerEvent event, On<> done, OnError failed) {
    Submit("WriteEvent", failed, [=, this] {
        const Ledger::Account account = SignedInAccount();
        Require(!event.name.empty(), "name", "must not be empty");
        // With exceptions off, unreadable text parses to a discarded value that is not an object,
        // so one test refuses both bad JSON and other JSON types.
        Require(nlohmann::json::parse(event.bodyJson, nullptr, /*allow_exceptions=*/false).is_object(),
                "body", "must be a JSON object");
        ledger_->Record(account, event);
        return done;
    });
}

std::vector<PlayerEvent> EmbeddedBackend::Events() {
    // Gives an empty list before sign-in, where the requests would answer with an error.
    return account_ ? ledger_->Events(*account_) : std::vector<PlayerEvent>();
}

void EmbeddedBackend::Send(Request request) {
    // The first call does the work and returns the answer; the second delivers it to the sender.
    Later([serve = std::move(request.serve)] { serve()(); });
}

void EmbeddedBackend::Submit(std::string name, OnError failed, std::function<Answer()> work) {
    // Only the work runs inside the try. An exception from the sender's `done` is therefore not
    // caught here and cannot lead to a second callback through `failed`. Exceptions of other types
    // pass through.
    const auto serve = [failed, work]() -> Answer {
        try {
            return work();
        } catch (const BackendError& refusal) {
            return std::bind(failed, refusal);
        } catch (const IoError& error) {
            return std::bind(failed, BackendError{503, BackendError::Unavailable, error.what()});
        }
    };
    Send({std::move(name), serve, failed});
}

Ledger::Account EmbeddedBackend::SignedInAccount() const {
    if (!account_) throw BackendError{401, BackendError::NotSignedIn, "Sign in first"};
    return *account_;
}

void EmbeddedBackend::WithWallet(const std::function<void(Wallet&)>& work) {
    // Checked before ledger_ is touched, as the ledger does not exist until the first sign-in.
    const Ledger::Account account = SignedInAccount();
    ledger_->WithWallet(account, economy_, work);
}

const std::vector<StoreItem>& EmbeddedBackend::Store(const std::string& storeId) const {
    const auto store = economy_.stores.find(storeId);
    if (store == economy_.stores.end())
        throw BackendError{404, BackendError::StoreNotFound, "There is no store called " + storeId};
    return store->second;
}

const StoreItem& EmbeddedBackend::Listing(const Purchase& purchase) const {
    // With no store named, stores are searched in order of their IDs and the first listing sets
    // the price: if "a" and "b" both sell the item, the one in "a" counts. A store ID that does
    // not exist ends in ItemNotFound, not StoreNotFound.
    for (const auto& [storeId, items] : economy_.stores) {
        if (!purchase.storeId.empty() && purchase.storeId != storeId) continue;
        const auto item = std::ranges::find(items, purchase.itemId, &StoreItem::itemId);
        if (item != items.end()) return *item;
    }
    throw BackendError{404, BackendError::ItemNotFound, purchase.itemId + " is not on sale"};
}

// The price is checked before the currency is taken, and both refusals come before any goods are
// added. A free item has no currency, so nothing is taken for it.
void EmbeddedBackend::Sell(const Purchase& purchase, Wallet& wallet) const {
    if (!IsRightPrice(Listing(purchase), purchase))
        throw BackendError{400, BackendError::WrongPrice, "The price has changed. Please try again."};
    if (!purchase.currency.empty() && !wallet.Take(purchase.currency, purchase.price))
        throw BackendError{400, BackendError::InsufficientFunds, "Your balance is too low for that."};
    // Dereferenced without a test, relying on ReadShop to refuse store items that the catalog
    // lacks. An item with an empty bundle adds nothing to the wallet.
    const CatalogItem& item = *std::ranges::find(economy_.catalog, purchase.itemId, &CatalogItem::itemId);
    for (const auto& [code, amount] : item.bundle) wallet.Add(code, amount);
}

}  // namespace platform
