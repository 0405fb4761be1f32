/*
 * Pays credits for rewarded videos and decides when an interstitial follows a match. A trigger
 * starts a video if one is ready, and its callback pays through RewardComplete only when the video
 * reports success. The button state and the offered amount are refreshed on every update. The
 * match counter outlives a single component, and the cross promotion reads it too.
 */
#include "services/adverts/watch_ad_earn_credit.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "engine/ui/button.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/kx_advertisement.h"
#include "services/kx_analytics.h"
#include "services/server_settings.h"

namespace {

bool IsVideoReady() {
    return KXAdvertisement::Instance && KXAdvertisement::Instance->isRewardVideoReady();
}

/// The multiplier comes from the server: however wrong it is, a video never costs the player credits.
int DoublingReward() {
    // The product is worked out in 64 bits, then clamped to what an int holds. With 120 earned, a
    // multiplier of 2 gives 240 - 120 = 120 extra, while a multiplier of 0 gives -120, which
    // becomes 0.
    const int64_t earned = Xperience::GetLastMatchCR();
    const int64_t extra = earned * ServerSettings::GetInt(ServerSettings::COINSMULTIPLIER) - earned;
    return static_cast<int>(std::clamp<int64_t>(extra, 0, INT_MAX));
}

}  // namespace

void WatchAdEarnCredit::OnCreate() {
    // Sets the label and the button at once, so neither shows its scene default until the first
    // update.
    OnUpdate();
    if (!KXAdvertisement::Instance) return;
    hasDoubled = false;
    if (IsVideoReady()) return;

    if (noAdsLeft) noAdsLeft->SetActive(true);
    if (!FollowedButton()) Self().SetActive(false);
}

void WatchAdEarnCredit::OnUpdate() {
    // An achievement's bonus can join the match's credits after the result screen has opened.
    if (crValueText && KXAdvertisement::Instance) crValueText->text = fmt::format("+{} CR", DoublingReward());
    // The service starts only once the settings download has ended, and loads its first video later still:
    // both can happen while the button is on screen.
    if (auto* button = FollowedButton()) button->interactable = IsVideoReady();
}

engine::Button* WatchAdEarnCredit::FollowedButton() const {
    return disableButton ? Self().Get<engine::Button>() : nullptr;
}

void WatchAdEarnCredit::Trigger25() {
    if (!IsVideoReady()) return;
    KXAnalytics::CustomEvent("Ads", {"RewardVideoStart", "25CR", 1});
    KXAdvertisement::Instance->ShowRewardVideo(Guard([this](bool success) { VideoFinished(success); }));
    // Set when the video starts, not when it succeeds, so a video broken off also makes
    // TriggerPostGameAd skip the interstitial.
    hasDoubled = true;
}

void WatchAdEarnCredit::TriggerDoubleCR() {
    if (!IsVideoReady()) return;
    // Fixed before the video starts, because DoubleCR pays this amount later and the match's
    // credits may have grown by then.
    lastAdReward = DoublingReward();
    KXAdvertisement::Instance->ShowRewardVideo(Guard([this](bool success) { DoubleCR(success); }));
    KXAnalytics::CustomEvent("Ads", {"RewardVideoStart", "DoubleCR", Xperience::GetLastMatchCR()});
    hasDoubled = true;
}

void WatchAdEarnCredit::TriggerPostGameAd() {
    const auto& adverts = KXAdvertisement::Instance;
    if (hasDoubled || !adverts) return;
    // With a modulo of 3, the counts 0, 3 and 6 qualify. The count moves on even when no
    // interstitial was ready, so a missed turn is not made up at the next match.
    if (adverts->isInterstitialReady() &&
        matchesTriggerPostGame % ServerSettings::GetIntOne(ServerSettings::ADSAFTERMATCHMODULO) == 0) {
        adverts->ShowInterstitial();
        KXAnalytics::CustomEvent("Ads", {"Interstitial", "AfterMatch", 1});
    }
    ++matchesTriggerPostGame;
    adverts->RequestInterstitial();
}

void WatchAdEarnCredit::VideoFinished(bool success) {
    if (!success) return;
    KXAnalytics::CustomEvent("Ads", {"RewardVideoSuccess", "25CR", kVideoCredits});
    RewardComplete(kVideoCredits);
}

void WatchAdEarnCredit::DoubleCR(bool success) {
    if (!success) return;
    KXAnalytics::CustomEvent("Ads", {"RewardVideoSuccess", "DoubleCR", lastAdReward});
    RewardComplete(lastAdReward);
}

void WatchAdEarnCredit::RewardComplete(int amount) {
    // Added in 64 bits and capped, so a nearly full balance stops at INT_MAX instead of wrapping
    // to a negative one.
    PlayerData::credits = static_cast<int>(std::min<int64_t>(int64_t{PlayerData::credits} + amount, INT_MAX));
    SaveLoad::Save();
    if (rewardCompleteGameObject) rewardCompleteGameObject->SetActive(true);
    if (rewardAmount) rewardAmount->text = fmt::format("{} CR", amount);
}
