#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "frontend/widgets/ui_button.h"

namespace QN {

class MenuSystem;

/// What a menu is opened with. Each menu says what it expects.
using Parameters = std::vector<std::any>;

/// Marks a menu's back button.
class UIBackButton : public UI_Button {};

/// One screen or popup of the career. Its direct children slide in when it opens and out when it leaves.
class MenuGroup : public engine::Component {
public:
    /// Opens over the current menu, from below and twice as fast.
    bool isPopupMenu = false;
    bool hideTopBar = false;
    /// Back can return to it after a move to another screen.
    bool isRememberedInHistory = true;
    /// Where back leads when nothing lies below in the history.
    engine::Ref<MenuGroup> previousScreenFallback;
    engine::Ref<UIBackButton> backButton;

    float distanceOfTravel = 12000;
    /// In seconds: the last child's slide, and what each child before it takes longer.
    float travelBaseTime = 0.7f;
    float travelAdditionalTimePerObject = 0.2f;

    /// Ends with `Focus`.
    virtual void Open(const Parameters& parameters);
    /// Brings the display up to date; also runs whenever a popup above this menu has closed.
    virtual void Focus();
    /// Only slides out: `onComplete` does the closing.
    virtual void CloseAnim(std::function<void()> onComplete);
    virtual void Close();
    /// With `hideWhenClosed` the menu's object is inactive while the menu is closed.
    virtual void Setup(bool hideWhenClosed);
    virtual void PressBackButton();

    bool IsOpen() const { return isOpen_; }
    bool IsLeaving() const { return isLeaving_; }

protected:
    /// Assigns the parameter at `index` to `field`, when there is one.
    template <class T>
    static void Take(const Parameters& parameters, size_t index, T& field) {
        if (index < parameters.size()) field = std::any_cast<T>(parameters[index]);
    }

    virtual void SetBackButtonFunction(std::function<void()> onClick);
    MenuSystem& System() const;
    bool IsCurrent() const;
    /// Slides this popup out, then focuses what lies beneath.
    void Dismiss();

private:
    engine::Vec3 DirectionOfTravel() const;
    float SlideSeconds(int child) const;
    void FadePopup(float from, float to);
    void ResetPositions();

    std::function<void()> onBackButtonClick_;
    /// Where each child rests.
    std::vector<engine::Vec3> objectPos_;
    bool hideGameObject_ = false;
    bool isOpen_ = false;
    bool isLeaving_ = false;
};

/// A group inside a menu. It opens with that menu, and its own children keep time but barely move.
class MenuItemGroup : public MenuGroup {
public:
    MenuItemGroup() { distanceOfTravel = 0.01f; }

    /// The top bar is for the enclosing menu to decide.
    void Focus() override {}
};

}  // namespace QN
