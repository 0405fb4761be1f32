/*
 * Runs the shop's pack buttons and the free ticket countdown. A gold or ticket pack stores its
 * offer in `Setup`, and `ShowOffer` works out its state afresh on every update, so the end of a
 * wait or the arrival of an advert shows without the caller's help. A tap leads to `PurchaseGold`,
 * either directly or through `AfterWatchAd` once the video has succeeded.
 */
#include "career/widgets/pack_buttons.h"

#include <fmt/core.h>

#include "career/cc.h"
#include "career/widgets/motion.h"
#include "data/debug.h"
#include "engine/base/strings.h"
#include "engine/base/wall_clock.h"
#include "services/kx_advertisement.h"

void UI_GoldPackButton::Setup(int gold, int64_t timeWhenUnlock, bool isAdEnabled,
                              std::function<void()> onPurchased) {
    txtGoldAmount->text = engine::Grouped(gold);
    unlockTime_ = timeWhenUnlock;
    needsAdvert_ = isAdEnabled;
    onPurchased_ = std::move(onPurchased);
    SetAction([this] {
        if (!needsAdvert_) return PurchaseGold();
        KXAdvertisement::Instance->ShowRewardVideo(Guard([this](bool success) { AfterWatchAd(success); }));
    });
    ShowOffer();
}

void UI_GoldPackButton::PurchaseGold() {
    // Calls a copy, because the callback may set this button up again and so replace
    // `onPurchased_` while it runs.
    if (const auto purchase = onPurchased_) purchase();
}

void UI_GoldPackButton::ShowOffer() {
    // `kNoneComing` is a marker rather than a time, so it is kept out of the subtraction.
    const int64_t left = unlockTime_ == QN::kNoneComing ? 0 : unlockTime_ - engine::WallClock::Now();
    interactable = left <= 0 && (!needsAdvert_ || QN::IsRewardVideoReady());
    // 3725 seconds read 01:02:05. Hours are not wrapped into days, so a long wait shows more than
    // 24.
    if (left > 0)
        txtWhenHow->text = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
    else if (needsAdvert_)
        txtWhenHow->text = interactable ? "WATCH AD" : "MORE ADS SOON";
    else
        txtWhenHow->text = "CLAIM!";

    // Goes by `interactable`, not by the time, so a pack whose wait is over still wears the
    // waiting look while no advert is ready.
    const Look& look = interactable ? readyLook : waitingLook;
    txtWhenHow->color = look.ink;
    txtWhenHow->Self().Require<engine::Image>().color = look.plate;
}

void UI_GoldPackButton::AfterWatchAd(bool success) {
    // The offer is left as it was, so the player can tap again.
    if (!success) return Debug::LogError("ERROR WATCH AD FAIL");
    QN::PlayFabController::EndWatchAd();
    PurchaseGold();
}

namespace QN {

void UI_TicketBuyButton::Setup(int tickets, int64_t timeWhenUnlock, bool isAdEnabled,
                               std::function<void()> onPurchased, int goldPrice) {
    txtGoldPrice->text = engine::Grouped(goldPrice);
    // Four arguments choose the base class's `Setup`, where the ticket count takes the place of
    // `gold` and serves as the label's number.
    Setup(tickets, timeWhenUnlock, isAdEnabled, std::move(onPurchased));
}

void UI_FreeAgentPackButton::Setup(const PlayerPackSprite& face, std::function<void()> onClickAction) {
    imgPack->picture = face.sprite;
    txtName->text = ToString(face.packType);
    SetAction(std::move(onClickAction));
}

void UI_FreeAgentPackButton::ShowOffer(bool isAvailable, std::optional<int> price) {
    interactable = isAvailable;
    txtPrice->text = price ? engine::Grouped(*price) : "--";
    Show(priceTag, isAvailable);
    Show(soldTag, !isAvailable);
}

bool IsRewardVideoReady() {
    return KXAdvertisement::Instance && KXAdvertisement::Instance->isRewardVideoReady();
}

std::string FreeTicketCountdown(std::string whenFull) {
    // Asked again only this much later, should the backend not answer.
    constexpr int kRetrySeconds = 5;
    // A reference into the career's store, so the assignment below moves the stored time itself.
    int64_t& due = CC::Current().store.nextFreeTicket;
    if (due == kNoneComing) return whenFull;

    const int64_t left = std::max<int64_t>(due - engine::WallClock::Now(), 0);
    if (left == 0) {
        // Moved on before the request, so that calls in the next five seconds don't ask again and
        // a time set by `CurrencyCheck` isn't overwritten. This call still returns 00:00, as
        // `left` was taken earlier.
        due = engine::WallClock::Now() + kRetrySeconds;
        CC::Current().CurrencyCheck();
    }
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace QN
