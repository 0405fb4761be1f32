/*
 * Runs the reveal of an opened pack: the cards drop in face up, are covered and woven past one
 * another, and then wait to be turned. A shuffle at the opening fixes the order of the cricketers
 * and `cricketersOpened_` walks through it, so the card clicked decides where a cricketer appears,
 * not which one. The first turn is free and already credited; a later one needs a price from the
 * backend, enough gold and a confirmed purchase.
 */
#include "career/menus/menu_token_pack_open.h"

#include <cmath>

#include "career/cc.h"
#include "career/menus/menu_system_controller.h"
#include "career/widgets/motion.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/scene/tween.h"

namespace QN {
namespace {

constexpr float kDropHeight = 2000;
constexpr float kDropSeconds = 1.2f;
/// The wrapper bursts first.
constexpr float kDropDelaySeconds = 0.7f;
constexpr float kFaceUpSeconds = 5;
constexpr float kShuffleSeconds = 1;

// Swaps a random entry of the first `n` into the last of those places, then shrinks `n`. Three
// cricketers get 3 * 2 = 6 possible orders; lists of one or none stay as they are.
void Shuffle(Cricketers& cricketers) {
    for (int n = static_cast<int>(cricketers.size()); n > 1; --n)
        std::swap(cricketers[engine::Random().Range(0, n)], cricketers[n - 1]);
}

}  // namespace

void Menu_TokenPackOpen::Open(const Parameters& parameters) {
    MenuGroup::Open(parameters);
    // Opened without parameters, the menu keeps its cricketers and progress, and no second free
    // token is credited.
    if (parameters.empty()) return;
    Take(parameters, 0, cricketerOptions_);
    Take(parameters, 1, playerPack_);
    LayOut();

    // The free pick is settled and saved now, so closing the game during the show cannot lose it.
    Shuffle(cricketerOptions_);
    CC::Current().Credit({Reward::RewardType::PlayerToken, cricketerOptions_.at(0)->index});
    Run(WaitThenMakeInteractable());
}

void Menu_TokenPackOpen::LayOut() {
    // A wait left from an earlier opening would otherwise unlock the new cards too soon.
    StopRoutines();
    cricketersOpened_ = 0;
    imgPack->picture = playerPack_.sprite;
    txtHint->text = "One of these three is yours";
    btnContinue->SetAction([this] { Dismiss(); });
    btnSquad->SetAction([] { Flow().GoToSquad(); });
    ShowWaysOn(false);

    for (int i = 0; i < std::ssize(cards); ++i) {
        Hide(goldPrompts.at(i));
        Show(cards[i], i < std::ssize(cricketerOptions_));
        if (i >= std::ssize(cricketerOptions_)) continue;
        cards[i]->SetWithTokensOf(CC::Campaign().squad, *cricketerOptions_[i],
                                  [this, i](const DCricketer&) { CardClicked(i); });
        cards[i]->SetInteractable(false);
    }

    gachaAnimation->Trigger();
    engine::CancelTweens(*panelChoose);
    panelChoose->SetLocalPosition(engine::Vec3{0});
    engine::TweenFromOffset(*panelChoose, engine::kUp * kDropHeight, kDropSeconds,
                            {.ease = engine::Ease::InOutExpo, .delay = kDropDelaySeconds});
}

// The wait starts with the drop, which ends after 0.7 + 1.2 = 1.9 seconds, so the cards rest face
// up for about 3.1 seconds before they are covered.
engine::Routine Menu_TokenPackOpen::WaitThenMakeInteractable() {
    co_await engine::Seconds(kFaceUpSeconds);
    for (const auto& card : cards) card->ShowCover();
    PlayShuffle(kShuffleSeconds);
    co_await engine::Seconds(kShuffleSeconds);
    for (const auto& card : cards) card->SetInteractable(true);
    txtHint->text = "Pick a card";
}

// Sends the cards to their mirror places and back. With three cards `middle` is 1, so the first
// swings two spacings across at half time, the last two the other way, and the middle one stays
// put. The small vertical sway has opposite signs for the outer two, which keeps them apart as
// they pass.
void Menu_TokenPackOpen::PlayShuffle(float seconds) {
    const float middle = (static_cast<float>(cards.size()) - 1) / 2;
    for (int i = 0; i < std::ssize(cards); ++i) {
        engine::Object& card = cards[i]->Self();
        const float across = 2 * (middle - i) * cardSpacing;
        const auto weave = [&card, across](float t) {
            const float crossed = std::sin(engine::kPi * t);
            card.SetLocalPosition({across * crossed, across / 12 * std::sin(2 * engine::kPi * t), 0});
        };
        // Ends a little before the wait in the routine does, so the cards are at rest when they
        // become clickable.
        engine::Tween(card, seconds * 0.9f, weave, {.ease = engine::Ease::InOutSine});
    }
}

void Menu_TokenPackOpen::CardClicked(int position) {
    if (cricketersOpened_ == 0) return UncoverCricketer(position);
    // No price has arrived yet, so the click asks for it again and buys nothing.
    if (!newGoldPrice_) return UpdateGoldRequirements();
    if (!CC::Current().HasGold(*newGoldPrice_)) return Flow().PopupBuyPacks();

    const auto answered = [this, position, price = *newGoldPrice_](bool bought) {
        PlayFabController::CloseLoadingScreen();
        if (!bought) return Flow().PopupBuyPacks();
        // The local balance may already show the charge; the pick is paid for either way.
        CC::Current().WithdrawGold(price);
        // Must come before the uncovering, which advances `cricketersOpened_` and would make this
        // credit the cricketer after the one shown.
        CC::Current().Credit(
            {Reward::RewardType::PlayerToken, cricketerOptions_.at(cricketersOpened_)->index});
        UncoverCricketer(position);
    };
    PlayFabController::BuyFreeAgentSecondTry(playerPack_.packType, cricketersOpened_, Guard(answered));
}

void Menu_TokenPackOpen::UncoverCricketer(int position) {
    const DCricketer& cricketer = *cricketerOptions_.at(cricketersOpened_++);
    cards[position]->Set(&cricketer);
    // The loop below reads this flag, so the turned card loses its gold prompt.
    cards[position]->SetInteractable(false);
    FlipIn(cards[position]->Self());

    for (int i = 0; i < std::ssize(cricketerOptions_) && i < std::ssize(cards); ++i)
        Show(goldPrompts[i], cards[i]->interactable);
    txtHint->text = cricketersOpened_ < std::ssize(cricketerOptions_)
                        ? "Turn another card for gold, or carry on"
                        : "All three are yours";
    ShowWaysOn(true);
    Flow().PopupPlayerToken(cricketer);
    UpdateGoldRequirements();
}

void Menu_TokenPackOpen::ShowWaysOn(bool shown) {
    Show(btnContinue, shown);
    Show(btnSquad, shown);
    Show(backButton, shown);
}

void Menu_TokenPackOpen::UpdateGoldRequirements() {
    newGoldPrice_.reset();
    for (const auto& text : txtGoldPrices) text->text = "--";
    const auto priced = [this, tries = cricketersOpened_](int cost) {
        PlayFabController::CloseLoadingScreen();
        // An answer to a request made before another card was turned is dropped, since its price
        // belongs to an earlier pick.
        if (tries != cricketersOpened_) return;
        newGoldPrice_ = cost;
        for (const auto& text : txtGoldPrices) text->text = engine::Grouped(cost);
    };
    PlayFabController::GetFreeAgentSecondTryPrice(playerPack_.packType, cricketersOpened_, Guard(priced));
}

}  // namespace QN
