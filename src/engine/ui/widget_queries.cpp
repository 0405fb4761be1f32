/*
 * Answers what a player could press or read by laying out a fresh Screen for each query and
 * testing its placed widgets. A button in view is hit-tested at a few points. One that an
 * enclosing list keeps out of view borrows a point on that list, along with the wheel turn that
 * would bring it in. Texts are not hit-tested: they need only some visible area, their own or
 * their list's.
 */
#include "engine/ui/widget_queries.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/text/markup.h"
#include "engine/ui/layout/screen.h"

namespace engine {
namespace {

/// Where a widget is tried, as fractions of what shows of it: its middle may lie under something else.
constexpr Anchor kProbes[] = {kMiddle, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}};

template <class Accepts>
std::optional<Vec2> Probe(const Screen& screen, const PlacedWidget& widget, Accepts accepts) {
    const Area showing = widget.bounds.Within(widget.clip);
    if (showing.IsEmpty()) return std::nullopt;
    for (const Anchor probe : kProbes) {
        // With 100 to 300 across and 40 to 80 down showing, the middle probe gives (200, 60) and
        // the next one (130, 60).
        const Vec2 point = glm::floor(showing.min + showing.Size() * Vec2(probe.x, probe.y));
        if (accepts(screen.HitAt(point))) return point;
    }
    return std::nullopt;
}

/// How far `list` has to scroll for the widget's middle to be in it: 0 when it is, or when scrolling can't
/// help.
float UnitsToScroll(const Screen& screen, const PlacedWidget& list, const PlacedWidget& widget) {
    const int axis = list.ScrollAxis();
    const float middle = widget.bounds.Center()[axis];
    if (middle > list.bounds.min[axis] && middle < list.bounds.max[axis]) return 0;
    // With the list's centre at 300, the widget's middle at 700 and 2 pixels to a unit, 200 units
    // are wanted; at offset 50 in a range of 180 the clamp allows 130. At the end of the range it
    // gives 0, so the list no longer counts as hiding the widget.
    return glm::clamp((middle - list.bounds.Center()[axis]) / screen.PixelsPerUnit(), -list.scroll->Offset(),
                      list.scroll->Range() - list.scroll->Offset());
}

/// The outermost list that keeps the widget out of view.
const PlacedWidget* HidingList(const Screen& screen, const PlacedWidget& widget) {
    // The walk goes from the inside out and each match replaces the last, which leaves the
    // outermost.
    const PlacedWidget* hiding = nullptr;
    for (const PlacedWidget* above = widget.Parent(); above; above = above->Parent()) {
        if (above->scroll && UnitsToScroll(screen, *above, widget) != 0) hiding = above;
    }
    return hiding;
}

std::string FirstWords(const PlacedWidget& widget) {
    // Reads `span` widgets in a row from `widget` on, so it needs a reference into the screen's
    // own storage, not a copy.
    for (const PlacedWidget& part : std::span(&widget, widget.span)) {
        std::string words = part.text ? PlainText(part.text->text) : "";
        if (!words.empty()) return words;
    }
    return "";
}

}  // namespace

std::vector<ReachableButton> ReachableButtons() {
    const Screen screen(Input::ScreenSize());
    std::vector<ReachableButton> reachable;
    // Neighbouring buttons in one list share its probe, and a failed probe is remembered too.
    const PlacedWidget* probedList = nullptr;
    std::optional<Vec2> pointOnList;
    for (const PlacedWidget& widget : screen.Widgets()) {
        if (!widget.button || !widget.button->interactable || widget.opacity <= 0) continue;
        const PlacedWidget* list = HidingList(screen, widget);
        if (list && list != probedList) {
            probedList = list;
            pointOnList = Probe(screen, *list, [&](const PlacedWidget* hit) { return list->Holds(hit); });
        }
        // A button in view must itself be what is hit, while for a hidden one anything that its
        // list holds will do.
        const auto point =
            list ? pointOnList
                 : Probe(screen, widget, [&](const PlacedWidget* hit) { return hit == &widget; });
        if (!point) continue;
        reachable.push_back({widget.button, widget.object->name, FirstWords(widget), *point});
        if (!list) continue;
        reachable.back().scrollView = list->scroll;
        reachable.back().wheelNotches = -UnitsToScroll(screen, *list, widget) / ScrollView::kUnitsPerNotch;
    }
    return reachable;
}

std::vector<std::string> VisibleTexts() {
    const Screen screen(Input::ScreenSize());
    std::vector<std::string> texts;
    for (const PlacedWidget& widget : screen.Widgets()) {
        if (!widget.text || widget.opacity <= 0) continue;
        const PlacedWidget* list = HidingList(screen, widget);
        const PlacedWidget& shown = list ? *list : widget;
        std::string words = PlainText(widget.text->text);
        if (!words.empty() && !shown.bounds.Within(shown.clip).IsEmpty()) texts.push_back(std::move(words));
    }
    return texts;
}

std::optional<Area> WindowArea(const Object& object) {
    const Screen screen(Input::ScreenSize());
    const PlacedWidget* widget = screen.Find(object);
    return widget ? std::optional(widget->bounds) : std::nullopt;
}

}  // namespace engine
