/*
 * Requests an interstitial ahead of time, when the object is created, and lets OfferAdvert weigh
 * each counted opportunity against the player's profile and the server settings before the scene
 * changes.
 */
#include "services/adverts/ad_after_first_inning.h"

#include "data/debug.h"
#include "engine/scene/clock.h"
#include "engine/scene/object.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "profile/player_data.h"
#include "services/kx_advertisement.h"
#include "services/kx_analytics.h"
#include "services/server_settings.h"

namespace {

/// Where `waitTime` is parked once the timer has fired.
constexpr float kTimerFired = -1000;

}  // namespace

void AdAfterFirstInning::OnCreate() {
    if (KXAdvertisement::Instance) KXAdvertisement::Instance->RequestInterstitial();
}

void AdAfterFirstInning::OnUpdate() {
    if (!useWait) return;
    if (waitTime < 0) {
        Trigger();
        waitTime = kTimerFired;
    } else {
        waitTime -= engine::Time::Delta();
    }
}

void AdAfterFirstInning::Trigger() {
    if (waitTime <= kTimerFired) {
        Debug::LogError("Skip ad as its not loading!");
    } else {
        // Counted before any check, so opportunities add up even for a player who has adverts
        // disabled.
        OfferAdvert(++timesFinishedFirstInning);
    }
    waitTime = kWaitSeconds;
    Self().Require<OnClickGoScene>().Trigger();
}

void AdAfterFirstInning::OfferAdvert(int opportunity) {
    if (!KXAdvertisement::Instance || PlayerData::hasDisabledAds) return;
    // Both tests must pass. With a modulus of 3 and a threshold of 3, opportunity 3 passes this
    // one but fails the next, so the first advert comes at 6.
    if (opportunity % ServerSettings::GetIntOne(ServerSettings::ADMODULUS) != 0) return;
    if (opportunity <= ServerSettings::GetInt(ServerSettings::INNINGSBEFOREFIRSTAD)) return;

    KXAnalytics::CustomEvent("Ads", {"Interstitial", "BeforeMatch", 1});
    try {
        KXAdvertisement::Instance->ShowInterstitial();
    } catch (const std::exception& error) {
        // The error goes no further than the log, so Trigger still reaches the scene change.
        Debug::LogError(std::string("Error loading ad : ") + error.what());
    }
    ++adsInSession;
}
