/*
 * Handles the popups in which tokens are sold, given up or bought. The base class takes the
 * cricketer and a snapshot of his token counts, which the derived popups use for their texts,
 * prices and requests, so its `Open` has to run first. Prices and purchases are answered later by
 * the backend, and the squad is changed and saved only after a sale or purchase succeeds; giving
 * up tokens in a swap needs no such answer.
 */
#include "career/menus/token_popups.h"

#include <fmt/core.h>

#include "art/sounds.h"
#include "career/cc.h"
#include "career/menus/menu_system_controller.h"
#include "career/widgets/motion.h"
#include "data/debug.h"
#include "engine/base/strings.h"
#include "engine/scene/tween.h"

namespace QN {

void TokenSalePopup::Open(const Parameters& parameters) {
    MenuGroup::Open(parameters);
    Take(parameters, 0, cricketer_);
    counts_ = CC::Campaign().squad.GetTokenCounts(cricketer_->index);
}

void TokenSalePopup::OfferSale() {
    const auto priced = [this, asked = cricketer_](int price) {
        PlayFabController::CloseLoadingScreen();
        // The popup may have been opened for another cricketer before the answer came, and his
        // price must not be overwritten.
        if (asked == cricketer_) txtSellPrice->text = engine::Grouped(price);
    };
    txtSellPrice->text = "--";
    PlayFabController::CalculateSellPrice(*cricketer_, counts_.held, Guard(priced));

    const auto answered = [this, seller = cricketer_](bool sold) {
        PlayFabController::CloseLoadingScreen();
        if (!sold) return Debug::LogError("FAILED SELLING PLAYER");
        // The tokens leave the squad only now, after the sale is confirmed; a refused sale leaves
        // the squad and the popup as they were.
        GiveUpTokens(*seller);
        CC::Current().CurrencyCheck();
    };
    btnSell->SetAction(
        [this, answered] { PlayFabController::SellPlayer(*cricketer_, counts_.held, Guard(answered)); });
}

void TokenSalePopup::GiveUpTokens(const DCricketer& holder) {
    CC::Campaign().squad.RemovePlayerTokens(holder);
    CC::Save();
    Dismiss();
}

// Hides the ways out until the card is uncovered. The swap list and the sale are prepared
// meanwhile, so the price is already requested when the decision panel appears.
void Menu_PlayerTokenUnlocked::Open(const Parameters& parameters) {
    TokenSalePopup::Open(parameters);
    const auto uncover = [this](const DCricketer&) { Uncover(); };
    card->Set(cricketer_, uncover, counts_);
    card->ShowCover();
    Show(hint);
    Hide(txtHowmanyLeft);
    Hide(btnContinue);
    Hide(backButton);
    Hide(panelDecision);
    Hide(panelSwap);

    btnContinue->SetAction([this] { Dismiss(); });
    btnDecisionSwap->SetAction([this] { Show(panelSwap); });
    btnCancelSwap->SetAction([this] { Hide(panelSwap); });
    LoadPlayerTokens();
    OfferSale();
}

void Menu_PlayerTokenUnlocked::Uncover() {
    card->HideCover();
    card->SetInteractable(false);
    FlipIn(card->Self());
    art::PlayEffect(art::Sound::Chime);
    Hide(hint);
    Show(txtHowmanyLeft);
    txtHowmanyLeft->text =
        counts_.Missing() > 0 ? fmt::format("{} to go!", counts_.Missing()) : "Ready to use!";

    // The new token is already in the squad's list, so a count equal to the limit is still
    // allowed. One above it hides both ways out and leaves selling or swapping.
    const bool tooMany = std::ssize(CC::Campaign().squad.playerTokens) > Squad::kMostTokenHolders;
    Show(btnContinue, !tooMany);
    Show(backButton, !tooMany);
    Show(panelDecision, tooMany);
    if (!tooMany) return;
    constexpr float kRiseFrom = -1000, kRiseSeconds = 1.2f, kLookSeconds = 1;
    // A rise still running from an earlier showing would compete with the new one for the panel's
    // position.
    engine::CancelTweens(*panelDecision);
    panelDecision->SetLocalPosition(engine::kUp * kRiseFrom);
    engine::TweenLocalPosition(*panelDecision, engine::Vec3{0}, kRiseSeconds,
                               {.ease = engine::Ease::InOutCirc, .delay = kLookSeconds});
}

void Menu_PlayerTokenUnlocked::LoadPlayerTokens() {
    const auto choose = [this](const DCricketer& chosen) { TokenChosenForSwap(chosen); };
    std::vector<Squad::Tokens> others = CC::Campaign().squad.playerTokens;
    // Works on a copy, so the squad keeps its tokens. The new cricketer is left out here because
    // he has a card of his own below, which can be chosen for giving up too.
    std::erase_if(others, [this](const Squad::Tokens& tokens) { return tokens.player == cricketer_->index; });
    LayOutTokenCards(*tokenCardsParent, others, choose);
    cricketerCard->Set(cricketer_, choose, counts_);
    txtChosen->text = "Tap the player whose tokens you will give up";
    Hide(btnConfirmSwap);
}

void Menu_PlayerTokenUnlocked::TokenChosenForSwap(const DCricketer& chosen) {
    txtChosen->text = fmt::format("Give up your tokens of <b>{}</b>?", chosen.FullName());
    Show(btnConfirmSwap);
    // Each choice replaces the button's action, so the last one tapped counts. The action holds a
    // reference, so the cricketer must outlive it.
    btnConfirmSwap->SetAction([this, &chosen] { GiveUpTokens(chosen); });
}

void Menu_FastTrackTokens::Open(const Parameters& parameters) {
    TokenSalePopup::Open(parameters);
    cricketer->Set(cricketer_);
    cricketer1->Set(cricketer_);
    Show(cricketer1, counts_.held > 1);
    btnFreeAgents->SetAction([] { Flow().GoToFreeAgents(); });

    const bool isInSide = CC::Campaign().squad.HasCricketer(cricketer_->index);
    txtTitle->text = isInSide ? "SPARE TOKENS" : "FAST TRACK";
    txtStatus->text = isInSide
                          ? "This player is in your side already, so these tokens are spare."
                          : fmt::format("You hold {} of the {} tokens that bring this player into your side.",
                                        counts_.held, counts_.required);
    // Spare tokens need no more finding.
    Show(btnBuy, !isInSide);
    Show(btnFreeAgents, !isInSide);
    if (!isInSide) OfferBuyout();
    OfferSale();
}

// Shows a local estimate until the backend's price replaces it: a cricketer rated 80 with 2 tokens
// missing starts at 80 * 2 * 25 = 4000.
void Menu_FastTrackTokens::OfferBuyout() {
    constexpr int kEstimatePerPointAndToken = 25;
    const int missing = counts_.Missing();
    txtBuyTokens->text = fmt::format("Buy {} token{}", missing, missing < 2 ? "" : "s");
    ShowPrice(cricketer_->GetOvr() * missing * kEstimatePerPointAndToken);
    btnBuy->SetAction([this] { BuyPlayer(); });

    const auto priced = [this, asked = cricketer_](int cost) {
        PlayFabController::CloseLoadingScreen();
        if (asked == cricketer_) ShowPrice(cost);
    };
    PlayFabController::CheckBuyoutCost(*cricketer_, missing, Guard(priced));
}

// Keeps the number as well as showing it, because `BuyPlayer` checks the balance against the price
// last shown.
void Menu_FastTrackTokens::ShowPrice(int price) {
    fastTrackPrice_ = price;
    txtGoldPrice->text = engine::Grouped(price);
}

void Menu_FastTrackTokens::BuyPlayer() {
    if (!CC::Current().HasGold(fastTrackPrice_)) return Flow().PopupBuyPacks();
    // The cricketer and the number of missing tokens are fixed at the press, so the answer adds
    // tokens for the purchase that was asked for.
    const auto answered = [this, wanted = cricketer_, missing = counts_.Missing()](bool bought) {
        PlayFabController::CloseLoadingScreen();
        if (!bought) return;
        for (int i = 0; i < missing; ++i) CC::Campaign().squad.AddPlayerToken(wanted->index);
        CC::Current().WithdrawGold(fastTrackPrice_);
        CC::Save();
        // This popup closes before the next one opens, and the tokens are saved by then.
        System().ClosePopupMenu(*this, MenuSystem::Exit::AtOnce, MenuSystem::Beneath::Focus);
        Flow().PopupTokenSwap(*wanted);
    };
    PlayFabController::BuyoutPlayer(*cricketer_, counts_.Missing(), Guard(answered));
}

}  // namespace QN
