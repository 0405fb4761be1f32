#pragma once

#include "career/menus/framework/menu_group.h"
#include "career/widgets/cricketer_card.h"

namespace QN {

/// A popup about one cricketer's tokens that offers to sell them. Opened with his `const DCricketer*`.
class TokenSalePopup : public MenuGroup {
public:
    engine::Ref<engine::Button> btnSell;
    engine::Ref<engine::Text> txtSellPrice;

    void Open(const Parameters& parameters) override;

protected:
    /// Asks the price of the tokens held and wires the sell button.
    void OfferSale();
    /// Takes a cricketer's tokens from the squad, saves and closes.
    void GiveUpTokens(const DCricketer& holder);

    const DCricketer* cricketer_ = nullptr;
    /// As they were at the opening.
    Squad::TokenCounts counts_;
};

/// Reveals a token that was just gained. One holder too many must be sold or dropped before it closes.
class Menu_PlayerTokenUnlocked : public TokenSalePopup {
public:
    engine::Ref<UI_CampaignCricketerCard> card;
    engine::Ref<engine::Text> txtHowmanyLeft;
    /// Shown while the card is covered.
    engine::Ref<engine::Object> hint;
    engine::Ref<engine::Button> btnContinue;

    engine::Ref<engine::Object> panelDecision;
    engine::Ref<engine::Button> btnDecisionSwap;

    engine::Ref<engine::Object> panelSwap;
    /// The new cricketer, beside the cards of the others.
    engine::Ref<UI_CampaignCricketerCard> cricketerCard;
    engine::Ref<engine::Object> tokenCardsParent;
    engine::Ref<engine::Text> txtChosen;
    engine::Ref<engine::Button> btnCancelSwap, btnConfirmSwap;

    void Open(const Parameters& parameters) override;

private:
    void Uncover();
    void LoadPlayerTokens();
    void TokenChosenForSwap(const DCricketer& chosen);
};

/// Offers a cricketer's missing tokens for gold.
class Menu_FastTrackTokens : public TokenSalePopup {
public:
    /// One card for each of the first two tokens held.
    engine::Ref<UI_CampaignCricketerCard> cricketer, cricketer1;
    engine::Ref<engine::Text> txtTitle, txtStatus, txtBuyTokens, txtGoldPrice;
    engine::Ref<engine::Button> btnBuy, btnFreeAgents;

    void Open(const Parameters& parameters) override;

private:
    void OfferBuyout();
    void ShowPrice(int price);
    void BuyPlayer();

    int fastTrackPrice_ = 0;
};

}  // namespace QN
