/*
 * Shows one XP figure as text, or the progress through the level as the width of a bar. `OnEnable`
 * takes the bar's current width as the full one and empties it; `OnUpdate` lets the wait run out
 * and then refreshes the label or widens the bar on each frame.
 */
#include "profile/displays/get_xp_display.h"

#include <fmt/core.h>

#include <utility>

#include "engine/scene/clock.h"
#include "engine/ui/text.h"
#include "profile/player_data.h"

void GetXPDisplay::OnEnable() {
    if (!IsBar()) return;
    startingWidth_ = std::exchange(Width(), 0.f);
    curWaitTime_ = waitTime;
}

// Otherwise the bar would take its part-filled width for the full one the next time it is shown.
void GetXPDisplay::OnDisable() {
    if (IsBar()) Width() = startingWidth_;
}

void GetXPDisplay::OnUpdate() {
    // Only a bar sets this wait, so a label is filled on its first update.
    if (curWaitTime_ > 0) {
        curWaitTime_ -= engine::Time::Delta();
        return;
    }
    const int total = PlayerData::xpa->GetXP();
    if (en == XPDisplayEnum::CurrentXP) return Show(total);

    const LevelXP& table = *PlayerData::level;
    if (!table.loaded || table.goals.empty()) return;
    const int level = table.GetLevelForXP(total);
    const int start = table.GetLevelXPReqd(level);
    // At the top level the end equals the start, which the bar case below takes as full instead of
    // dividing by zero.
    const int end = level + 1 < std::ssize(table.goals) ? table.GetLevelXPReqd(level + 1) : start;
    switch (en) {
        case XPDisplayEnum::NextLevelXP: return Show(end);
        case XPDisplayEnum::PrevXP: return Show(start);
        case XPDisplayEnum::XpToNextLevel: return Show(table.GetXPToNextLevel(total));
        // With a level from 100 to 300 XP, a total of 150 gives 50 / 200 = 0.25.
        default: return GrowTowards(end > start ? (float(total) - start) / (float(end) - start) : 1);
    }
}

float& GetXPDisplay::Width() const {
    return Self().Require<engine::Widget>().width.value;
}

void GetXPDisplay::Show(int xp) const {
    Self().Require<engine::Text>().text = fmt::format("{} XP", xp);
}

void GetXPDisplay::GrowTowards(float progress) {
    // Ducks can leave a new player's total below the first threshold.
    const float target = engine::Clamp01(progress) * startingWidth_;
    // The clamp keeps a long frame from carrying the bar past its target.
    Width() = engine::Lerp(Width(), target, engine::Clamp01(lerpSpeed * engine::Time::Delta()));
}
