#pragma once

#include "career/menus/framework/menu_group.h"
#include "career/widgets/pack_buttons.h"

namespace QN {

/// What the two shops share: a celebration of each purchase, after which the offers are drawn up anew.
class PackShop : public MenuGroup {
public:
    /// Played by `Trigger`. While it shows, it covers the offers.
    engine::Ref<engine::Component> animCelebrate;
    engine::Ref<engine::Text> txtReceived;

    void Focus() override;

protected:
    using Purchase = void (*)(PlayFabController::Callback<>);

    /// A button's action: makes the purchase and celebrates `amount`.
    std::function<void()> Buying(Purchase purchase, int amount, float celebrationSeconds, int goldPrice = 0);

private:
    engine::Routine Animate(int amount, float seconds);
};

/// The three gold packs, each of which comes back after a wait.
class Menu_Packs : public PackShop {
public:
    engine::Ref<UI_GoldPackButton> btnPackAds, btnPackFree, btnPackPremium;

    void Focus() override;
};

/// The three ticket packs.
class Menu_BuyTickets : public PackShop {
public:
    engine::Ref<UI_TicketBuyButton> btnPackAds, btnPackCheap, btnPackPremium;
    engine::Ref<engine::Text> txtNextFreeTicket;

    void Focus() override;
    void OnUpdate() override { txtNextFreeTicket->text = FreeTicketCountdown("FULL"); }
};

/// Shows the amount of gold that it is opened with.
class Menu_EnergyExchange : public MenuGroup {
public:
    engine::Ref<engine::Text> txtGoldAmount;

    void Open(const Parameters& parameters) override;
};

}  // namespace QN
