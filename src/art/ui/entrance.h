#pragma once

#include "engine/scene/object.h"
#include "engine/scene/tween.h"

namespace art {

/// Where a widget comes from, and how.
struct Arrival {
    /// In canvas units, x right and y up.
    engine::Vec2 offset{0};
    engine::Vec2 scale{1};
    float delay = 0;
    float seconds = 0.28f;
    engine::Ease ease = engine::Ease::OutCubic;
};

/// Flies and fades the widget into place whenever it is shown. It keeps real time.
void AddEntrance(engine::Object& widget, const Arrival& from);
/// Makes the widget swell and shrink by `amount` of its size for as long as it is shown.
void AddPulse(engine::Object& widget, float amount, float beatsPerSecond = 1.5f);

}  // namespace art
