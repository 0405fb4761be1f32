#pragma once

#include "engine/base/per_run.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace engine {
class Button;
}

/// The buttons that pay credits for a watched video, and the interstitial after a match.
class WatchAdEarnCredit : public engine::Component {
public:
    static constexpr int kVideoCredits = 25;

    /// Optional; shown when no video is ready.
    engine::Ref<engine::Object> noAdsLeft;
    /// Makes the button on this object live only while a video is ready, rather than hiding the object when
    /// none is ready as it is made.
    bool disableButton = false;
    /// Optional; what doubling would pay.
    engine::Ref<engine::Text> crValueText;
    /// Optional; what was paid.
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Object> rewardCompleteGameObject;
    /// A video was started from here, which spares the player the interstitial.
    bool hasDoubled = false;

    /// What the double-credit video under way will pay.
    static inline int& lastAdReward = engine::PerRun(0);
    static inline int& matchesTriggerPostGame = engine::PerRun(0);

    void OnCreate() override;
    void OnUpdate() override;

    void Trigger25();
    void TriggerDoubleCR();
    void TriggerPostGameAd();

    void VideoFinished(bool success);
    void DoubleCR(bool success);
    void RewardComplete(int amount);

private:
    engine::Button* FollowedButton() const;
};
