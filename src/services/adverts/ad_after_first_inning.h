#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

/// The way into a match: may show an interstitial, then triggers the `OnClickGoScene` on its own object.
class AdAfterFirstInning : public engine::Component {
public:
    static constexpr float kWaitSeconds = 6;

    /// With `useWait`, it triggers itself when `waitTime` runs out.
    float waitTime = kWaitSeconds;
    bool useWait = false;

    static inline int& adsInSession = engine::PerRun(0);
    static inline int& timesFinishedFirstInning = engine::PerRun(0);

    void OnCreate() override;
    void OnUpdate() override;
    void Trigger() override;

private:
    static void OfferAdvert(int opportunity);
};
