/*
 * Keeps the history of menus as a stack and decides which one opens, closes or regains the focus.
 * The screen being shown lies below any popups on top of it, and `FirstPopup` marks the border
 * between them. Changing screens slides the old one out first and alters the stack only in the
 * callback, so other menus may open or close in between. Callbacks therefore check the state again
 * or work from a copy taken earlier.
 */
#include "career/menus/framework/menu_system.h"

#include <algorithm>

#include "data/debug.h"
#include "engine/base/strings.h"

namespace QN {

void MenuSystem::OnStart() {
    // `Trigger` may already have collected the menus.
    if (setupOnStart && menus_.empty()) Setup();
}

void MenuSystem::Setup() {
    menus_.clear();
    for (MenuGroup* menu : Self().GetAllInChildren<MenuGroup>()) {
        menu->Setup(hideGameObject);
        menus_.emplace_back(menu);
    }
}

void MenuSystem::GoToMenu(MenuGroup& menu, const Parameters& parameters) {
    if (menu.isPopupMenu) return OpenPopup(menu, parameters);
    MenuGroup* current = currentMenu();
    if (current == &menu) return;
    if (!current) return OpenBeneathPopups(menu, parameters);

    // A copy of the popups open now; one that opens during the slide is not in it and so survives.
    const Menus popups(FirstPopup(), menuStack_.cend());
    // When a popup is current, the screen below slides out too. Its callback is empty because
    // `OpenBeneathPopups` closes it.
    if (MenuGroup* screen = CurrentScreen(); screen && screen != current) screen->CloseAnim({});
    SlideOut(*current, [this, &menu, parameters, popups] {
        // `Leave` keeps the old screen from being focused just before it is replaced.
        for (const auto& popup : popups) ClosePopupMenu(*popup, Exit::AtOnce, Beneath::Leave);
        OpenBeneathPopups(menu, parameters);
    });
}

void MenuSystem::GoToMenu(std::string_view partOfName, const Parameters& parameters) {
    for (const auto& menu : menus_) {
        // Ignores case, and the first match in the order of collection wins.
        if (engine::Contains(engine::ToLower(menu->Self().name), engine::ToLower(partOfName)))
            return GoToMenu(*menu, parameters);
    }
}

// Opening C over A, B and a popup gives A, B, C, popup, or A, C, popup if B is not remembered.
void MenuSystem::OpenBeneathPopups(MenuGroup& screen, const Parameters& parameters) {
    if (MenuGroup* leaving = CurrentScreen()) {
        leaving->Close();
        if (!leaving->isRememberedInHistory) menuStack_.erase(FirstPopup() - 1);
    }
    if (CurrentScreen() != &screen) menuStack_.insert(FirstPopup(), screen);
    screen.Open(parameters);
}

void MenuSystem::OpenPopup(MenuGroup& popup, const Parameters& parameters) {
    // A popup that is sliding out may be opened again, although it is still on top.
    if (currentMenu() == &popup && !popup.IsLeaving()) return;
    // There is only one of it, so it cannot also wait lower in the history.
    std::erase(menuStack_, &popup);
    menuStack_.emplace_back(popup);
    popup.Self().MoveToFront();
    popup.Open(parameters);
}

void MenuSystem::GoToPreviousMenu() {
    MenuGroup* current = currentMenu();
    if (!current) return;
    if (current->isPopupMenu) return ClosePopupMenu(*current, Exit::Slide, Beneath::Focus);
    // Without a previous menu or a fallback, the current one stays open, so the player is not left
    // with nothing.
    if (!prevMenu() && !current->previousScreenFallback)
        return Debug::LogError("prevmenu is missing and there's no fallback for " + current->Self().name);

    current->Close();
    menuStack_.pop_back();
    if (menuStack_.empty()) {
        menuStack_.push_back(current->previousScreenFallback);
        Debug::LogError("Had to use previousScreenFallback " + currentMenu()->Self().name);
    }
    currentMenu()->Open({});
}

void MenuSystem::CloseCurrentMenu() {
    MenuGroup* current = currentMenu();
    if (!current) return;
    current->Close();
    // A remembered menu stays in the history although it is closed.
    if (!current->isRememberedInHistory) menuStack_.pop_back();
}

void MenuSystem::ClosePopupMenu(MenuGroup& popup, Exit exit, Beneath beneath) {
    // Also makes closing the same popup a second time do nothing.
    if (std::ranges::find(menuStack_, &popup, &engine::Ref<MenuGroup>::Get) == menuStack_.end()) return;
    if (exit == Exit::Slide) {
        return SlideOut(popup, [this, &popup, beneath] {
            // By now the popup may have been reopened or closed by another path; either clears the
            // leaving flag, and this callback then does nothing.
            if (popup.IsLeaving()) ClosePopupMenu(popup, Exit::AtOnce, beneath);
        });
    }

    // Taken before the erasure changes which menu is current. A popup removed from lower down
    // uncovers nothing, so nothing is focused or reopened.
    const bool wasCurrent = currentMenu() == &popup;
    popup.Close();
    std::erase(menuStack_, &popup);
    if (!wasCurrent || !currentMenu()) return;
    if (beneath == Beneath::Reopen) currentMenu()->Open({});
    if (beneath == Beneath::Focus) currentMenu()->Focus();
}

void MenuSystem::Trigger() {
    Self().SetActive(true);
    if (menus_.empty()) Setup();
    if (!menus_.empty()) GoToMenu(*menus_.front());
}

void MenuSystem::CloseSystem() {
    if (!menus_.empty()) GoToMenu(*menus_.front());
    Self().SetActive(false);
}

MenuGroup* MenuSystem::FromTop(int depth) const {
    return depth < std::ssize(menuStack_) ? menuStack_.rbegin()[depth].Get() : nullptr;
}

// The `base` of a reverse iterator points just past the element found: for A, B, popup it is the
// popup. Without a screen it is the beginning, which `CurrentScreen` tests for.
MenuSystem::Menus::const_iterator MenuSystem::FirstPopup() const {
    return std::find_if(menuStack_.crbegin(), menuStack_.crend(),
                        [](const auto& menu) { return !menu->isPopupMenu; })
        .base();
}

MenuGroup* MenuSystem::CurrentScreen() const {
    return FirstPopup() == menuStack_.cbegin() ? nullptr : (FirstPopup() - 1)->Get();
}

// Slides may overlap, so they are counted and the shield drops only after the last. It drops
// before `then` runs, so a slide started there can raise it again.
void MenuSystem::SlideOut(MenuGroup& menu, std::function<void()> then) {
    ++slidesOut_;
    if (shield) shield->SetActive(true);
    menu.CloseAnim([this, then = std::move(then)] {
        if (--slidesOut_ == 0 && shield) shield->SetActive(false);
        then();
    });
}

}  // namespace QN
