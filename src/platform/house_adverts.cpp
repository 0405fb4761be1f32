/*
 * Plays the part of an advert network inside the game. Adverts pass from loaded to showing to
 * closed, and each step is reported through `Later` rather than within the call. One advert shows
 * at a time, and `Watch`, `Click` and `Close` do nothing without it.
 */
#include "platform/house_adverts.h"

#include <algorithm>

namespace platform {

HouseAdverts::HouseAdverts(Presenter presenter, bool noFill)
    : presenter_(std::move(presenter)), noFill_(noFill) {}

void HouseAdverts::Start(const std::string& /*sdkKey*/, const std::string& /*userId*/) {
    Later([this] {
        started_ = true;
        onStarted.Raise();
    });
}

void HouseAdverts::Load(const AdUnit& unit) {
    Later([this, unit] {
        // Judged when the deferred call runs, not when `Load` is called.
        const bool filled = started_ && !noFill_;
        if (filled) loaded_.insert(unit.format);
        onAdvert.Raise(unit, filled ? AdEvent::Loaded : AdEvent::LoadFailed);
    });
}

bool HouseAdverts::IsReady(const AdUnit& unit) const {
    // Kept by format, so units of the same format share one loaded advert.
    return !showing_ && loaded_.contains(unit.format);
}

void HouseAdverts::Show(const AdUnit& unit) {
    if (!IsReady(unit)) return Report(unit, AdEvent::DisplayFailed);
    loaded_.erase(unit.format);
    secondsLeft_ = unit.format == AdFormat::Rewarded ? kRewardSeconds : 0;
    engine::Shielded([&] {
        // `showing_` is set only once the presenter returns; if it throws, the display is reported
        // as failed and the loaded advert is used up.
        presenter_(*this, unit.format);
        showing_ = unit;
    });
    Report(unit, showing_ ? AdEvent::Displayed : AdEvent::DisplayFailed);
}

void HouseAdverts::Watch(float seconds) {
    // Zero seconds left means already rewarded or an interstitial, so the reward comes once: two
    // calls of 3 seconds go from 5 to 2 to 0.
    if (!showing_ || secondsLeft_ == 0) return;
    secondsLeft_ = std::max(secondsLeft_ - seconds, 0.f);
    if (secondsLeft_ > 0) return;
    Report(*showing_, AdEvent::RevenuePaid);
    Report(*showing_, AdEvent::RewardReceived);
}

void HouseAdverts::Click() {
    if (showing_) Report(*showing_, AdEvent::Clicked);
}

void HouseAdverts::Close() {
    if (showing_) Report(*showing_, AdEvent::Hidden);
    showing_.reset();
}

void HouseAdverts::Report(const AdUnit& unit, AdEvent event) {
    Later([this, unit, event] { onAdvert.Raise(unit, event); });
}

}  // namespace platform
