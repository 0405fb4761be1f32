/*
 * Assembles the card career as a single scene: controllers on one object, and beside them a layer
 * that stacks the backdrop, the box of menus, the top bar and a shield. Control passes along
 * references set while building, from the main controller to the flow controller to the menu
 * system, which holds the top bar and shield. The home menu is built first because other screens
 * take it as the place their back button falls back to. SetUpMenu and PanelIn hold settings shared
 * by menus and panels.
 */
#include "scenes/career/career_scene.h"

#include "career/main_controller.h"
#include "career/menus/dialogs.h"
#include "data/setup_master_team_list.h"
#include "data/teams_data.h"
#include "scenes/career/pieces.h"
#include "scenes/career/screens.h"

namespace scenes {
namespace career {
namespace {

/// A balance that opens its shop. The node is the figure.
art::Node<engine::Text> Balance(engine::Object& bar, std::string name, std::string picture) {
    // The button is the outer node and the counter sits inside it. AddTopBar relies on this
    // nesting to get from the returned figure back to its button.
    auto button = art::Box(bar, std::move(name)).Size(engine::kFit, art::kTargetSize).With<engine::Button>();
    // The right padding of 54 keeps the digits clear of the plus badge, which is 32 wide with a
    // margin of 8 and so takes up 40, leaving 14 between them.
    auto figure = art::Counter(button, std::move(picture), "").Pad({52, 0, 54, 0}).MinSize(160, 0);
    auto plus =
        art::Shape(figure, art::kAccent).Floating(engine::kMiddleRight).Size(32, 32).Margin(8).Round(16);
    art::Icon(plus, art::icon::kPlus, 17, art::kNight);
    return figure;
}

QN::MenuTopBar& AddTopBar(engine::Object& layer) {
    auto bar = art::Row(layer, 12).Named("top bar").At(engine::kTopRight).Margin({art::kPageMargin, 22});
    auto top = bar.Hidden().With<QN::MenuTopBar>();

    auto club =
        art::Shape(bar, art::kNight.WithAlpha(0.75f)).Round(24).Outline(art::kLine, 1).With<UI_TeamInfo>();
    club.Size(engine::kFit, 48).AsRow().Gap(8).Pad({12, 0, 20, 0});
    club->logo = art::Picture(club, "", 36);
    art::Caption(club, "OVR");
    club->overall = art::Heading(club, "", 30);
    top->teamInfo = club;

    top->txtTickets = Balance(bar, "buy_tickets", kTicketPicture);
    top->txtGold = Balance(bar, "buy_gold", kGoldPicture);
    top->btnBuyTickets = top->txtTickets->Self().GetInParent<engine::Button>();
    top->btnBuyGold = top->txtGold->Self().GetInParent<engine::Button>();
    return *top;
}

/// A small panel for a popup that only asks the player to wait.
art::Node<engine::Image> WaitingPanel(engine::Object& popup) {
    return art::Panel(popup).At(engine::kMiddle).AsRow().Gap(24).Pad({44, 30}).Tint(art::kPanel);
}

}  // namespace

void SetUpMenu(QN::MenuGroup& menu, std::string name, bool isPopup) {
    menu.Self().name = std::move(name);
    menu.Self().SetActive(false);
    menu.isPopupMenu = isPopup;
    // A menu that wants to stay out of the history, such as the line-up, must clear this flag
    // after this call, or it is set again here.
    menu.isRememberedInHistory = !isPopup;
    // Just past the edge of the widest window, and brisk: these screens are crossed again and again.
    menu.distanceOfTravel = 1700;
    menu.travelBaseTime = isPopup ? 0.6f : 0.32f;
    menu.travelAdditionalTimePerObject = 0.06f;
}

art::Popup PanelIn(engine::Object& parent, std::string titleText, float width) {
    art::Popup popup = art::Popup::Within(parent, std::move(titleText), width);
    // A panel set into a parent does without the scrim, so callers must not use `popup.scrim` of
    // the result.
    popup.scrim.Self().Destroy();
    popup.panel.Margin({24, 92, 24, 16}).Pad({32, 20, 32, 24}).Gap(14);
    return popup;
}

void AddDialogs(engine::Object& menus) {
    const PanelPopup<QN::Menu_Dialog> dialog(menus, "Dialog", "", art::Popup::kUsualWidth);
    dialog.AddMenuBack();
    dialog.menu->txtHeading = dialog.title;
    dialog.menu->txtDescription = art::Paragraph(dialog.body, "", 23).MaxHeight(320).Margin({0, 0, 0, 8});
    auto ok = art::PrimaryButton(dialog.footer, "OK");
    dialog.menu->btnOK = ok;
    dialog.menu->txtButtonText = ok.Words();

    auto server = BarePopup<QN::Menu_LoadingServer>(menus, "LoadingServer", 0.6f);
    auto panel = WaitingPanel(server);
    // The spinner and the heading are handed to the menu, so its wording can differ from one wait
    // to the next. The "Loading" popup below has fixed words and keeps no references.
    server->spinner = art::Picture(panel, "pictures/ball.svg", 56);
    server->txtHeading = art::Heading(panel, "", 40);

    auto loading = WaitingPanel(BarePopup<QN::Menu_Loading>(menus, "Loading", 0.8f));
    art::Spinner(loading);
    art::Heading(loading, "FINDING YOUR OPPONENTS...", 40);
}

}  // namespace career

void BuildCampaign(engine::Scene& scene) {
    using namespace career;
    engine::Object& controllers = scene.Add("controllers");
    controllers.Add<TeamsData>();
    controllers.Add<SetupMasterTeamList>();
    auto& flow = controllers.Add<QN::MenuSystemController>();
    controllers.Add<QN::MainController>().menuSystemController = flow;

    auto layer = art::Layer(scene.Root(), "career").Blocking();
    art::AddBackdrop(layer, art::Backdrop::Stadium);
    auto menus = art::Box(layer, "menus").With<QN::MenuSystem>();
    // Later siblings are drawn on top: the bar lies over the menus, and the shield, added last,
    // covers both when it is shown.
    menus->topBar = AddTopBar(layer);
    menus->shield = art::Box(layer, "shield").Blocking().Hidden();
    flow.menuSystem = menus;

    QN::MenuGroup& home = AddHome(menus);
    AddSignIn(menus);
    AddChooseTeam(menus);
    AddCampaign(menus, home);
    AddDailyChallenge(menus, home);
    AddLineup(menus);
    AddSquad(menus, home);
    AddFreeAgents(menus);

    AddConfirmPlayMatch(menus);
    AddRewards(menus);
    AddSeasonComplete(menus);
    AddPackOpening(menus);
    AddTokenUnlocked(menus);
    AddFastTrack(menus);
    AddSwap(menus);
    AddGoldShop(menus);
    AddTicketShop(menus);
    AddEnergyExchange(menus);
    // Added last, so that a dialog or waiting panel lies above the screens and shops it
    // interrupts.
    AddDialogs(menus);
}

}  // namespace scenes
