#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/base/per_run.h"
#include "engine/ui/widget.h"

namespace engine {

/// Makes its widget pressable; the whole subtree lights up, sinks or dims with it. Name the object "continue"
/// for Enter to press it, or "back" for Escape.
class Button : public WidgetPart {
public:
    Button() : WidgetPart(Role::Button) {}

    /// Raised ahead of the button's own `onClick`.
    static inline Event<Button&>& onAnyClick = PerRun<Event<Button&>>();

    Event<> onClick;
    bool interactable = true;
    /// Off for something that is still to be read when it cannot be pressed, such as a card.
    bool dimsWhenDisabled = true;
    /// Off where something else decides what Enter and Escape do.
    bool answersKeys = true;
    /// On for the way forward of a screen that has no way back, so that Escape leads somewhere there too. A
    /// "back" in reach comes first.
    bool standsInForBack = false;

    /// Makes `action` the only thing a click does; an empty one leaves nothing.
    void SetAction(std::function<void()> action);
    /// What a tap does. Nothing while it is not interactable.
    void Click();

    /// Eases the look, from 0 to 1, towards the pointer's state. Called only when it is drawn.
    void Animate(bool hovered, bool pressed);
    float Hover() const { return hover_; }
    float Sink() const { return sink_; }

private:
    float hover_ = 0;
    float sink_ = 0;
    double animatedAt_ = 0;
};

}  // namespace engine
