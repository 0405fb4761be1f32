#pragma once

#include <functional>
#include <string>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "platform/advert_client.h"

/// Keeps one interstitial and one rewarded video loaded for the whole run. Give it an object of its own: it
/// takes that object across scenes.
class KXAdvertisement : public engine::Component {
public:
    /// Empty until the service exists; callers then skip their adverts.
    static inline auto& Instance = engine::PerRun<engine::Ref<KXAdvertisement>>();
    static constexpr bool isSupported = true;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts the advert client. The arguments belonged to networks that are no longer used.
    void Initialize(const std::string& id_fyber = "", const std::string& id_supersonic = "",
                    const std::string& id_admob = "", int id_flymob = 0, bool debug = false);

    bool isInterstitialReady() const;
    void RequestInterstitial();
    /// Does nothing when none is loaded.
    void ShowInterstitial();

    bool isRewardVideoReady() const;
    void LoadRewardedAd();
    /// `onVideoFinished` gets true when the reward is earned and false when the video cannot be shown. It
    /// runs at most once: not for a video closed early, nor after the current scene has gone.
    void ShowRewardVideo(std::function<void(bool)> onVideoFinished);

private:
    void OnAdvert(const platform::AdUnit& unit, platform::AdEvent event);
    void FinishRewardVideo(bool rewarded);

    std::function<void(bool)> actionOnRewardVideoFinished_;
};
