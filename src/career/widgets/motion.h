#pragma once

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace QN {

/// Shows or hides the object that a component is on.
template <class T>
void Show(const engine::Ref<T>& component, bool shown = true) {
    component->Self().SetActive(shown);
}

inline void Show(const engine::Ref<engine::Object>& object, bool shown = true) {
    object->SetActive(shown);
}

template <class T>
void Hide(const engine::Ref<T>& target) {
    Show(target, false);
}

/// Swings a card round from its edge, as if it had just been turned over.
void FlipIn(engine::Object& card);
/// Keeps a button out of sight for `delaySeconds`, then brings it in from the right.
void SlideInLate(engine::Object& button, float delaySeconds);

}  // namespace QN
