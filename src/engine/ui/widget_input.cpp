/*
 * Turns the pointer, the wheel and keys into clicks and scrolling. A press on a widget becomes a
 * gesture that holds the button and the lists it could move, and is followed each frame until its
 * release; once it drags a list, it gives up the button. RouteInputToWidgets handles the pointer
 * before the keys, so a field focused by a click takes the keys of that same frame.
 */
#include "engine/ui/widget_input.h"

#include <array>
#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/screen.h"
#include "engine/ui/text_field.h"
#include "engine/ui/widget_queries.h"

namespace engine {
namespace {

/// A finger that strays less than this is still tapping.
constexpr float kSlopUnits = 12;

/// A press that a widget took, until its release.
struct Gesture {
    Ref<Button> button;
    std::array<Ref<ScrollView>, 2> listAlong;  ///< by axis
    Vec2 start{0};
    Vec2 last{0};
    std::optional<int> dragAxis;
};

auto& gesture = PerRun<std::optional<Gesture>>();

/// The innermost list around the widget that has somewhere to go along that axis.
ScrollView* ListAround(const PlacedWidget* widget, int axis) {
    for (; widget; widget = widget->Parent()) {
        if (widget->scroll && widget->ScrollAxis() == axis && widget->scroll->Range() > 0)
            return widget->scroll;
    }
    return nullptr;
}

Vec2 InUnits(Vec2 pixels) {
    return pixels / Canvas::PixelsPerUnit(Input::ScreenSize());
}

void Activate(Button& button) {
    if (auto* field = dynamic_cast<TextField*>(&button)) field->Focus();
    button.Click();
}

void BeginPress(Vec2 point) {
    const Screen screen(Input::ScreenSize());
    const PlacedWidget* hit = screen.HitAt(point);
    if (!hit || hit->button != TextField::Focused()) TextField::DropFocus();
    if (!hit) return;

    Input::ClaimPointer();
    gesture = {nullptr, {ListAround(hit, 0), ListAround(hit, 1)}, point, point};
    if (hit->button && hit->button->interactable) gesture->button = hit->button;
    for (const Ref<ScrollView>& list : gesture->listAlong) {
        // Both lists are caught, so a fling along either axis stops. If one was fast, the press
        // only halts it and clicks nothing.
        if (list && list->Catch()) gesture->button = nullptr;
    }
}

void FollowPress(Gesture& press, Vec2 point) {
    const Vec2 strayed = glm::abs(InUnits(point - press.start));
    // The axis stays open until a list is dragged past the slop, then holds for the rest of the
    // press. `last` is still the start at that moment, so the first drag covers the whole way, say
    // 15 units, and the list catches up with the finger.
    const int axis = press.dragAxis.value_or(strayed.x > strayed.y ? 0 : 1);
    if (!press.listAlong[axis] || (!press.dragAxis && strayed[axis] < kSlopUnits)) return;
    press.dragAxis = axis;
    press.button = nullptr;
    press.listAlong[axis]->Drag(InUnits(press.last - point)[axis]);
    press.last = point;
}

void EndPress(const Gesture& press, Vec2 point) {
    if (press.dragAxis && press.listAlong[*press.dragAxis]) press.listAlong[*press.dragAxis]->Release();
    if (!press.button || !press.button->IsRunning()) return;
    // A button that slides out from under a still finger was meant all the same.
    if (glm::length(InUnits(point - press.start)) >= kSlopUnits) {
        // A finger can stray this far without a drag when no list goes that way; it must then end
        // on the same button.
        const Screen screen(Input::ScreenSize());
        const PlacedWidget* hit = screen.HitAt(point);
        if (!hit || press.button != hit->button) return;
    }
    Activate(*press.button);
}

void TurnWheel(Vec2 point, float notches) {
    const Screen screen(Input::ScreenSize());
    const PlacedWidget* hit = screen.HitAt(point);
    // An up-and-down list comes first, even if a sideways one lies closer.
    ScrollView* list = ListAround(hit, 1);
    if (!list) list = ListAround(hit, 0);
    if (list) list->Wheel(notches);
}

/// The frontmost button of that name, or else, when `standInsToo`, the frontmost that stands in for "back".
void PressByKey(Key key, std::string_view name, bool standInsToo = false) {
    if (!Input::Get(key).down) return;
    Ref<Button> frontmost, frontmostStandIn;
    for (const ReachableButton& reachable : ReachableButtons()) {
        if (!reachable.button->answersKeys) continue;
        // The last match wins, which relies on the buttons being listed from back to front.
        if (reachable.name == name) frontmost = reachable.button;
        if (standInsToo && reachable.button->standsInForBack) frontmostStandIn = reachable.button;
    }
    if (!frontmost) frontmost = frontmostStandIn;
    if (!frontmost) return;
    // Claimed before the click, so that nothing the click sets off sees the key again.
    Input::Claim(key);
    Activate(*frontmost);
}

}  // namespace

void RouteInputToWidgets() {
    const Pointer pointer = Input::RawPointer();
    if (pointer.down) BeginPress(pointer.position);
    if (gesture) FollowPress(*gesture, pointer.position);
    // A press and release within one frame still clicks, as all three steps run in turn. The
    // gesture is emptied before EndPress runs, so HeldButton gives null to click handlers.
    if (gesture && !pointer.held) EndPress(*std::exchange(gesture, std::nullopt), pointer.position);
    if (Input::Wheel() != 0) TurnWheel(pointer.position, Input::Wheel());

    if (TextField* field = TextField::Focused()) return field->TakeKeys();
    for (const Key key : {Key::Enter, Key::PadA}) PressByKey(key, "continue");
    for (const Key key : {Key::Escape, Key::PadB}) PressByKey(key, "back", /*standInsToo=*/true);
}

Button* HeldButton() {
    return gesture ? gesture->button.Get() : nullptr;
}

}  // namespace engine
