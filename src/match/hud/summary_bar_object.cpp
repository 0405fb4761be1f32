/*
 * Shows a panel for `showTime` seconds of ticks, or until `Finish` is called sooner.
 */
#include "match/hud/summary_bar_object.h"

#include "engine/scene/clock.h"

void SummaryBarObject::SetText(std::string text, int index) {
    if (index >= 0 && index < std::ssize(textMesh)) textMesh[index]->text = std::move(text);
}

void SummaryBarObject::Begin() {
    currentTime_ = showTime;
    parent->SetActive(true);
}

void SummaryBarObject::Tick() {
    // A panel hidden from elsewhere ends its countdown too, and will not come back with time left
    // over.
    if (currentTime_ > 0 && Alive())
        currentTime_ -= engine::Time::Delta();
    else
        Finish();
}

void SummaryBarObject::Finish() {
    currentTime_ = -1;
    parent->SetActive(false);
}
