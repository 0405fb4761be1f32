#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace engine {

/// Clips its widget's children and lets them be dragged, flung and wheeled: sideways when the widget's flow
/// is a row, otherwise up and down. The rows of a list are its direct children.
class ScrollView : public WidgetPart {
public:
    static constexpr float kUnitsPerNotch = 90;

    ScrollView() : WidgetPart(Role::ScrollView) {}

    /// Units from the start. It is held within the content whenever that is laid out.
    float Offset() const { return offset_; }
    void ScrollTo(float offset);
    void ScrollToEnd() { ScrollTo(kUnbounded); }
    /// Centres `descendant` as nearly as it can, as soon as it has a place.
    void Reveal(Object& descendant);

    // For the pointer and the layout.

    void Drag(float units);
    void Release();
    /// Stops a fling, and tells whether it was too fast for the press to have been aimed at anything.
    bool Catch();
    void Wheel(float notches);
    /// How far the picture trails the offset, so that the wheel's jumps glide.
    float Lag() const { return lag_; }
    Object* TakeRevealRequest();
    void SetRange(float range);
    float Range() const { return range_; }

    void OnUpdate() override;

private:
    float offset_ = 0;
    float range_ = 0;
    float velocity_ = 0;
    float lag_ = 0;
    bool flung_ = false;
    Ref<Object> toReveal_;
};

}  // namespace engine
