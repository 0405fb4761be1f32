#pragma once

#include "art/ui/kit.h"
#include "career/menus/framework/menu_group.h"

/// The menus of the career scene. Each builder adds its own to `menus`.
namespace scenes::career {

void AddSignIn(engine::Object& menus);
void AddChooseTeam(engine::Object& menus);
QN::MenuGroup& AddHome(engine::Object& menus);

void AddCampaign(engine::Object& menus, QN::MenuGroup& home);
void AddDailyChallenge(engine::Object& menus, QN::MenuGroup& home);
void AddConfirmPlayMatch(engine::Object& menus);
void AddLineup(engine::Object& menus);
void AddRewards(engine::Object& menus);
void AddSeasonComplete(engine::Object& menus);

void AddSquad(engine::Object& menus, QN::MenuGroup& home);
void AddTokenUnlocked(engine::Object& menus);
void AddFastTrack(engine::Object& menus);
void AddSwap(engine::Object& menus);

void AddFreeAgents(engine::Object& menus);
void AddPackOpening(engine::Object& menus);
void AddGoldShop(engine::Object& menus);
void AddTicketShop(engine::Object& menus);
void AddEnergyExchange(engine::Object& menus);

void AddDialogs(engine::Object& menus);

/// Names a closed menu and gives it the scene's pace.
void SetUpMenu(QN::MenuGroup& menu, std::string name, bool isPopup);

/// A full screen.
template <class Menu>
struct Screen : art::Page {
    Screen(engine::Object& menus, std::string name, std::string titleText)
        : Page(art::Box(menus), std::move(titleText)), menu(root.With<Menu>()) {
        SetUpMenu(*menu, std::move(name), false);
    }

    /// The back button that the menu system wires.
    void AddMenuBack() const { menu->backButton = AddBack<QN::UIBackButton>(); }

    art::Node<Menu> menu;
};

/// A popup with nothing in it but its scrim, which stays put while the children slide.
template <class Menu>
art::Node<Menu> BarePopup(engine::Object& menus, std::string name, float darkness) {
    auto menu = art::Shape(menus, art::kNight.WithAlpha(darkness)).Blocking().With<Menu>();
    SetUpMenu(*menu, std::move(name), true);
    return menu;
}

/// A popup that takes the whole window, for a reveal.
template <class Menu>
art::Node<Menu> StagePopup(engine::Object& menus, std::string name) {
    return BarePopup<Menu>(menus, std::move(name), 1)
        .Gradient(art::kNight, engine::Mix(art::kPanel, art::kRaised, 0.5f));
}

/// The theme's titled panel inside `parent`, clear of the top bar and without a scrim of its own.
art::Popup PanelIn(engine::Object& parent, std::string titleText, float width);

/// A popup that is a titled panel.
template <class Menu>
struct PanelPopup : art::Popup {
    PanelPopup(engine::Object& menus, std::string name, std::string titleText, float width)
        : Popup(PanelIn(BarePopup<Menu>(menus, std::move(name), 0.8f), std::move(titleText), width)),
          menu(root.Self().template Require<Menu>()) {}

    void AddMenuBack() const { menu->backButton = AddBack<QN::UIBackButton>(); }

    art::Node<Menu> menu;
};

}  // namespace scenes::career
