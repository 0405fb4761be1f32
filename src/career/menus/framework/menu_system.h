#pragma once

#include <string_view>
#include <typeinfo>

#include "career/menus/framework/menu_group.h"
#include "career/menus/framework/menu_top_bar.h"

namespace QN {

/// The history of the menus below its object; the last one is the current menu.
class MenuSystem : public engine::Component {
public:
    enum class Exit { AtOnce, Slide };
    /// What happens to the menu that a closing popup uncovers.
    enum class Beneath { Leave, Focus, Reopen };

    engine::Ref<MenuTopBar> topBar;
    /// Optional: active during every slide-out, to keep a second tap from a menu that is leaving.
    engine::Ref<engine::Object> shield;
    bool setupOnStart = true;
    bool hideGameObject = true;

    void OnStart() override;
    /// Collects the menus.
    void Setup();

    /// A popup opens at once, on top. For a screen, whatever is showing slides out and closes first; popups
    /// that open meanwhile stay above it. Does nothing for the current menu.
    void GoToMenu(MenuGroup& menu, const Parameters& parameters = {});
    /// Each does nothing when there is no such menu.
    template <class Menu>
    void GoToMenu(const Parameters& parameters = {}) {
        if (MenuGroup* menu = Find<Menu>()) GoToMenu(*menu, parameters);
    }
    void GoToMenu(std::string_view partOfName, const Parameters& parameters = {});
    /// Replaces the screen at once and leaves the popups as they are.
    void OpenBeneathPopups(MenuGroup& screen, const Parameters& parameters = {});

    void GoToPreviousMenu();
    void CloseCurrentMenu();
    /// Wherever it is in the history; nothing when it is not.
    void ClosePopupMenu(MenuGroup& popup, Exit exit, Beneath beneath);

    /// Shows the system with its first menu.
    void Trigger() override;
    void CloseSystem();

    /// Null when the history is too short.
    MenuGroup* currentMenu() const { return FromTop(0); }
    MenuGroup* prevMenu() const { return FromTop(1); }
    /// The last one that is no popup.
    MenuGroup* CurrentScreen() const;
    bool ShouldBackButtonVisible() const { return prevMenu() != nullptr; }

    /// The first menu of exactly that type, or null.
    template <class Menu>
    Menu* Find() const {
        for (const auto& menu : menus_) {
            if (typeid(*menu) == typeid(Menu)) return static_cast<Menu*>(menu.Get());
        }
        return nullptr;
    }

private:
    using Menus = std::vector<engine::Ref<MenuGroup>>;

    MenuGroup* FromTop(int depth) const;
    /// Just after the current screen.
    Menus::const_iterator FirstPopup() const;
    void OpenPopup(MenuGroup& popup, const Parameters& parameters);
    void SlideOut(MenuGroup& menu, std::function<void()> then);

    Menus menus_;
    Menus menuStack_;
    int slidesOut_ = 0;
};

}  // namespace QN
