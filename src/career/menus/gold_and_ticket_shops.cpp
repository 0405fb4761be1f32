/*
 * Fills the gold and ticket shops from the store figures and runs the purchase behind each offer.
 * A shop's `Focus` gives its buttons actions made by `Buying`, then calls `PackShop::Focus` to
 * clear any celebration. A press checks the gold, calls the backend and, once that answers,
 * refreshes the balances and runs `Animate`, whose end leads back to `Focus`.
 */
#include "career/menus/gold_and_ticket_shops.h"

#include "career/cc.h"
#include "career/menus/menu_system_controller.h"
#include "career/widgets/motion.h"
#include "engine/base/strings.h"

namespace QN {

void PackShop::Focus() {
    // A celebration still waiting would otherwise call `Focus` again when its seconds ran out.
    StopRoutines();
    Hide(animCelebrate);
    MenuGroup::Focus();
}

std::function<void()> PackShop::Buying(Purchase purchase, int amount, float celebrationSeconds,
                                       int goldPrice) {
    return [=, this] {
        // Packs without a price are checked against 0. Nothing is deducted here; a club that is
        // short of gold is sent to the gold shop before the backend is asked.
        if (!CC::Current().HasGold(goldPrice)) return Flow().PopupBuyPacks();
        purchase(Guard([=, this] {
            PlayFabController::CloseLoadingScreen();
            CC::Current().CurrencyCheck();
            // The answer may come after the shop has closed: the balances are still refreshed, but
            // nothing is animated.
            if (IsOpen()) Run(Animate(amount, celebrationSeconds));
        }));
    };
}

engine::Routine PackShop::Animate(int amount, float seconds) {
    txtReceived->text = "+" + engine::Grouped(amount);
    Show(animCelebrate);
    animCelebrate->Trigger();
    co_await engine::Seconds(seconds);
    // Virtual, so the shop's own version runs and reads the amounts, prices and unlock times
    // afresh.
    Focus();
}

void Menu_Packs::Focus() {
    constexpr float kCelebrationSeconds = 3.2f;
    const auto offer = [this](UI_GoldPackButton& button, int gold, int64_t unlockTime, Purchase purchase) {
        button.Setup(gold, unlockTime, btnPackAds == &button, Buying(purchase, gold, kCelebrationSeconds));
    };
    const StoreFigures& store = CC::Current().store;
    offer(*btnPackAds, store.adsGoldPackAmount, store.nextAdGold, PlayFabController::OpenGoldPackAds);
    offer(*btnPackFree, store.freeGoldPackAmount, store.nextFreeGold, PlayFabController::OpenGoldPackFree);
    offer(*btnPackPremium, store.premiumGoldPackAmount, store.nextFreePremiumGold,
          PlayFabController::OpenGoldPackPremium);
    PackShop::Focus();
}

void Menu_BuyTickets::Focus() {
    constexpr float kCelebrationSeconds = 1.8f;
    const auto sell = [this](UI_TicketBuyButton& button, int tickets, int price, Purchase purchase) {
        button.Setup(tickets, kNoneComing, false, Buying(purchase, tickets, kCelebrationSeconds, price),
                     price);
    };
    const StoreFigures& store = CC::Current().store;
    // Set up apart from `sell`, since it is marked as the advert pack and carries no price.
    btnPackAds->Setup(
        store.freeTicketsAmount, kNoneComing, true,
        Buying(PlayFabController::OpenTicketPackAds, store.freeTicketsAmount, kCelebrationSeconds));
    sell(*btnPackCheap, store.cheapTicketsAmount, store.cheapPackPrice,
         PlayFabController::OpenTicketPackCheap);
    sell(*btnPackPremium, store.premiumTicketsAmount, store.premiumPackPrice,
         PlayFabController::OpenTicketPackPremium);
    PackShop::Focus();
}

void Menu_EnergyExchange::Open(const Parameters& parameters) {
    MenuGroup::Open(parameters);
    int gold = 0;
    Take(parameters, 0, gold);
    txtGoldAmount->text = std::to_string(gold);
}

}  // namespace QN
