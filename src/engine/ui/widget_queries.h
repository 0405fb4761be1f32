#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/area.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

/// What is on the screen. Each call lays the widgets out afresh; none needs a window.
namespace engine {

struct ReachableButton {
    Ref<Button> button;
    std::string name;
    std::string label;  ///< its first words, if it has any
    /// A window pixel that presses it; when it needs scrolling first, one over `scrollView`.
    Vec2 point{0};
    /// Set while it is out of view: turning the wheel by `wheelNotches` at `point` brings it in.
    Ref<ScrollView> scrollView;
    float wheelNotches = 0;
};

/// The interactable buttons and text fields that a finger could reach now or after scrolling, back to front.
std::vector<ReachableButton> ReachableButtons();
/// The words of every text on the screen or in a list on it, back to front, without their markup.
std::vector<std::string> VisibleTexts();
/// Where the object's widget is in the window, in pixels, when it is on a shown canvas.
std::optional<Area> WindowArea(const Object& object);

}  // namespace engine
