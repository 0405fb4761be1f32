#pragma once

#include "engine/scene/object.h"

/// Keeps its object's label on one of the player's XP figures, or its width on the progress through the
/// level. At the top level the bar is full and the next level lies 0 XP away.
class GetXPDisplay : public engine::Component {
public:
    enum class XPDisplayEnum { CurrentXP, NextLevelXP, PrevXP, XpToNextLevel, Bar_XpToNextLevel };

    XPDisplayEnum en = XPDisplayEnum::CurrentXP;
    /// Seconds before the bar begins to grow.
    float waitTime = 0;
    /// The share of the remaining distance that the bar covers in a second.
    float lerpSpeed = 0.2f;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool IsBar() const { return en == XPDisplayEnum::Bar_XpToNextLevel; }
    /// In whatever the scene measured it in: canvas units, or a share of the parent.
    float& Width() const;
    void Show(int xp) const;
    void GrowTowards(float progress);

    float startingWidth_ = 0;
    float curWaitTime_ = 0;
};
