#pragma once

#include <functional>
#include <optional>
#include <set>

#include "platform/advert_client.h"

namespace platform {

/// An advert network of one: the game draws its own adverts, and tells this client what the player does.
class HouseAdverts : public AdvertClient {
public:
    /// How long a rewarded advert must be watched.
    static constexpr float kRewardSeconds = 5;

    /// Puts an advert on screen.
    using Presenter = std::function<void(HouseAdverts&, AdFormat)>;

    /// With `noFill`, every load fails.
    explicit HouseAdverts(Presenter presenter, bool noFill = false);

    void Start(const std::string& sdkKey, const std::string& userId) override;
    void Load(const AdUnit& unit) override;
    bool IsReady(const AdUnit& unit) const override;
    void Show(const AdUnit& unit) override;

    // From the advert on screen.

    void Watch(float seconds);
    /// Until the reward is earned; 0 for an interstitial.
    float SecondsLeft() const { return secondsLeft_; }
    void Click();
    void Close();

private:
    void Report(const AdUnit& unit, AdEvent event);

    Presenter presenter_;
    bool noFill_;
    bool started_ = false;
    std::set<AdFormat> loaded_;
    std::optional<AdUnit> showing_;
    float secondsLeft_ = 0;
};

}  // namespace platform
