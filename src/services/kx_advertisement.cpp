/*
 * Drives the advert client through a cycle of load, show and load again, for one interstitial and
 * one rewarded unit. Initialize starts the client, and the first loads follow a short delay after
 * it reports that it has started. From then on OnAdvert keeps the cycle going and settles the
 * callback left by ShowRewardVideo. Most methods quietly do nothing when the platform has no
 * advert client.
 */
#include "services/kx_advertisement.h"

#include "engine/scene/scene.h"
#include "platform/deployment.h"
#include "platform/games_service.h"

namespace {

using platform::AdEvent;
using platform::AdFormat;
using platform::AdUnit;

constexpr float kFirstLoadDelaySeconds = 0.2f;

platform::AdvertClient* Network() {
    return platform::Find<platform::AdvertClient>();
}

AdUnit InterstitialUnit() {
    return {AdFormat::Interstitial, platform::Deployment().Text("adverts.interstitialUnit")};
}

AdUnit RewardedUnit() {
    return {AdFormat::Rewarded, platform::Deployment().Text("adverts.rewardedUnit")};
}

}  // namespace

void KXAdvertisement::OnCreate() {
    if (!Instance) Instance = this;
    Self().KeepAcrossScenes();
}

void KXAdvertisement::OnEnable() {
    if (Network()) Network()->onAdvert.Subscribe(*this, &KXAdvertisement::OnAdvert);
}

void KXAdvertisement::OnDisable() {
    if (Network()) Network()->onAdvert.Unsubscribe(*this);
}

void KXAdvertisement::Initialize(const std::string&, const std::string&, const std::string&, int, bool) {
    if (!Network()) return;
    // Dropping the old subscription first keeps a second Initialize from requesting the first
    // adverts twice. Subscribing comes before Start, so that a client that starts at once is still
    // heard.
    Network()->onStarted.Unsubscribe(*this);
    Network()->onStarted.Subscribe(*this, [this] {
        AfterReal(kFirstLoadDelaySeconds, [this] {
            RequestInterstitial();
            LoadRewardedAd();
        });
    });
    // Without a games service the client is started with an empty user id.
    const auto* games = platform::Find<platform::GamesService>();
    Network()->Start(platform::Deployment().Text("adverts.sdkKey"), games ? games->LocalUser().id : "");
}

bool KXAdvertisement::isInterstitialReady() const {
    return Network() && Network()->IsReady(InterstitialUnit());
}

void KXAdvertisement::RequestInterstitial() {
    if (Network()) Network()->Load(InterstitialUnit());
}

void KXAdvertisement::ShowInterstitial() {
    if (isInterstitialReady()) Network()->Show(InterstitialUnit());
}

bool KXAdvertisement::isRewardVideoReady() const {
    return Network() && Network()->IsReady(RewardedUnit());
}

void KXAdvertisement::LoadRewardedAd() {
    if (Network()) Network()->Load(RewardedUnit());
}

void KXAdvertisement::ShowRewardVideo(std::function<void(bool)> onVideoFinished) {
    // A video closed early leaves its callback behind. It is cleared even when no new one is
    // given, or this video's reward would run it.
    actionOnRewardVideoFinished_ = nullptr;
    if (onVideoFinished)
        actionOnRewardVideoFinished_ = engine::Scenes::Root().Guard(std::move(onVideoFinished));
    platform::Use<platform::AdvertClient>().Show(RewardedUnit());
}

// For a rewarded video, Hidden only loads the next one and leaves the callback alone, so a reward
// reported after the video has closed is still paid.
void KXAdvertisement::OnAdvert(const AdUnit& unit, AdEvent event) {
    if (unit.format == AdFormat::Interstitial) {
        if (event == AdEvent::Hidden || event == AdEvent::DisplayFailed) RequestInterstitial();
    } else if (event == AdEvent::Hidden) {
        LoadRewardedAd();
    } else if (event == AdEvent::RewardReceived || event == AdEvent::DisplayFailed) {
        FinishRewardVideo(event == AdEvent::RewardReceived);
    }
}

void KXAdvertisement::FinishRewardVideo(bool rewarded) {
    // Taken out first, so that a network that repeats itself cannot pay twice.
    if (const auto finished = std::exchange(actionOnRewardVideoFinished_, nullptr)) finished(rewarded);
}
