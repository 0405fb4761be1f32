/*
 * Moves one menu through opening, leaving and closing. `Open` records where the children rest,
 * slides them in and ends with `Focus`; `CloseAnim` slides them out and then calls back, and
 * `Close` does the actual closing. Two flags tell the menu system whether the menu is open and
 * whether it is on its way out. Popups share this code but travel vertically, faster and with a
 * fade.
 */
#include "career/menus/framework/menu_group.h"

#include "career/menus/framework/menu_system.h"
#include "engine/scene/tween.h"

namespace QN {
namespace {

constexpr float kPopupTimeFactor = 0.5f;
constexpr float kPopupDistanceFactor = 0.75f;
/// Not quite 0, at which a popup would let presses through.
constexpr float kFaintest = 0.01f;
const engine::TweenOptions kSlide{.ease = engine::Ease::InOutExpo};

}  // namespace

void MenuGroup::Setup(bool hideWhenClosed) {
    hideGameObject_ = hideWhenClosed;
    if (hideGameObject_) Self().SetActive(false);
}

void MenuGroup::Open(const Parameters& /*parameters*/) {
    if (hideGameObject_) Self().SetActive(true);
    // Records only children not seen before. Reading all positions again would take a child caught
    // in mid-slide to be at rest there.
    for (int i = static_cast<int>(objectPos_.size()); i < Self().ChildCount(); ++i)
        objectPos_.push_back(Self().Child(i).LocalPosition());
    ResetPositions();

    for (int i = 0; i < Self().ChildCount(); ++i) {
        engine::Object& child = Self().Child(i);
        engine::TweenFromOffset(child, DirectionOfTravel(), SlideSeconds(i), kSlide);
        if (auto* group = child.Get<MenuItemGroup>()) group->Open({});
        if (auto* button = backButton ? child.GetInChildren<UIBackButton>() : nullptr) backButton = button;
    }
    FadePopup(kFaintest, 1);
    isOpen_ = true;
    // Reopening a popup during its slide-out clears this flag, which tells the pending callback
    // not to close it.
    isLeaving_ = false;

    if (backButton) {
        // With a fallback, back has somewhere to go even when the history is short, so the button
        // is left as it is.
        if (!previousScreenFallback) backButton->Self().SetActive(System().ShouldBackButtonVisible());
        SetBackButtonFunction([this] { System().GoToPreviousMenu(); });
    }
    Focus();
}

// A menu that is not current leaves the bar alone, so one opened beneath a popup does not change
// it.
void MenuGroup::Focus() {
    if (System().topBar && IsCurrent()) hideTopBar ? System().topBar->Hide() : System().topBar->Show();
}

void MenuGroup::CloseAnim(std::function<void()> onComplete) {
    isLeaving_ = true;
    for (int i = 0; i < std::ssize(objectPos_); ++i) {
        engine::CancelTweens(Self().Child(i));
        // Subtracting the direction sends children out on the side opposite to their entry:
        // screens leave to the left, popups upwards.
        engine::TweenLocalPosition(Self().Child(i), objectPos_[i] - DirectionOfTravel(), SlideSeconds(i),
                                   kSlide);
    }
    FadePopup(1, kFaintest);
    // Timed apart from the children, whose slides a reopening may cancel.
    engine::Tween(*this, SlideSeconds(Self().ChildCount() - 1), [](float) {},
                  {.onComplete = std::move(onComplete)});
}

void MenuGroup::Close() {
    if (hideGameObject_) Self().SetActive(false);
    isOpen_ = isLeaving_ = false;
    if (backButton) backButton->SetAction({});
    // Puts the children back at rest, also when the menu is closed in the middle of a slide.
    ResetPositions();
}

void MenuGroup::PressBackButton() {
    // A copy, since going back may set a new one.
    if (const auto goBack = onBackButtonClick_) goBack();
}

void MenuGroup::SetBackButtonFunction(std::function<void()> onClick) {
    onBackButtonClick_ = std::move(onClick);
    if (backButton) backButton->SetAction([this] { PressBackButton(); });
}

MenuSystem& MenuGroup::System() const {
    return *engine::Ref(Self().GetInParent<MenuSystem>());
}

bool MenuGroup::IsCurrent() const {
    return System().currentMenu() == this;
}

void MenuGroup::Dismiss() {
    System().ClosePopupMenu(*this, MenuSystem::Exit::Slide, MenuSystem::Beneath::Focus);
}

// With the default distance, a screen's children start 12000 to the right and a popup's 9000
// below.
engine::Vec3 MenuGroup::DirectionOfTravel() const {
    return isPopupMenu ? -engine::kUp * distanceOfTravel * kPopupDistanceFactor
                       : engine::kRight * distanceOfTravel;
}

// Earlier children take longer. With four children and the default times, the first takes 0.7 + 3
// * 0.2 = 1.3 seconds and the last 0.7; a popup halves both. A menu without children passes -1,
// which also gives the base time.
float MenuGroup::SlideSeconds(int child) const {
    const int laterChildren = Self().ChildCount() - 1 - child;
    return (isPopupMenu ? kPopupTimeFactor : 1) *
           (travelBaseTime + travelAdditionalTimePerObject * laterChildren);
}

void MenuGroup::FadePopup(float from, float to) {
    auto* frame = Self().Get<engine::Widget>();
    if (!isPopupMenu || !frame) return;
    frame->opacity = from;
    // Stops a fade still running the other way, which would fight over the same opacity.
    engine::CancelTweens(*frame);
    engine::Tween(*frame, SlideSeconds(Self().ChildCount() - 1),
                  [=](float t) { frame->opacity = engine::Lerp(from, to, t); },
                  {.ease = engine::Ease::InOutCubic});
}

void MenuGroup::ResetPositions() {
    for (int i = 0; i < std::ssize(objectPos_); ++i) {
        // A slide left running would move the child away again after its position is set.
        engine::CancelTweens(Self().Child(i));
        Self().Child(i).SetLocalPosition(objectPos_[i]);
    }
}

}  // namespace QN
