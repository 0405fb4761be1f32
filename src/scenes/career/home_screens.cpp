/*
 * Builds the way into the career: signing in, choosing a club, and the home screen with its map of
 * destinations. Each function lays out a page and stores the nodes that will change in the fields
 * of its menu, while fixed words and pictures are left without a reference. Texts and pictures
 * created empty are places for the menu's components to fill. AddHome returns its menu so that
 * other screens can fall back to it.
 */
#include "career/menus/entry_screens.h"
#include "career/menus/menu_home.h"
#include "scenes/career/effects.h"
#include "scenes/career/pieces.h"
#include "scenes/career/screens.h"
#include "scenes/links.h"

namespace scenes::career {
namespace {

using engine::Color;
using engine::Object;
namespace icon = art::icon;

art::Node<UI_TeamInfo> ClubPanel(Object& parent) {
    auto club = art::Panel(parent).Gap(6).With<UI_TeamInfo>();
    club->logo = art::Picture(club, "").MaxHeight(260);
    club->txtName = art::Heading(club, "", 36).Centered();
    // Built with 0 of 5 stars lit; the images are collected so that the team info can light them
    // later.
    club->stars = art::Stars(club, 0, 5, 22).All<engine::Image>();
    auto ratings = CentredRow(club, 12).Margin({0, 6, 0, 0});
    club->overall = art::Rating(ratings, "", 44);
    auto skills = art::Column(ratings, 0).Fit();
    club->ovrBat = art::Heading(skills, "", 25).Ink(art::kMuted);
    club->ovrBowl = art::Heading(skills, "", 25).Ink(art::kMuted);
    return club.Justify(engine::Align::Center);
}

art::Node<UI_MapNodeButton> MapNode(Object& parent, std::string name, std::string picture, uint32_t color) {
    auto node = art::Tile<UI_MapNodeButton>(parent, std::move(name),
                                            {.picture = std::move(picture), .color = Color::Hex(color)});
    node.Fill().Pad(18).Justify(engine::Align::Center);
    // The parts are looked up by the names the tile gives its children, so these strings must
    // match the ones used there.
    node->txtHeading = node.Part("title");
    node->txtDescription = node.Part("subtitle");
    node->progressBar = art::ProgressBar(node).Margin({8, 6, 8, 0});
    return node;
}

/// The way to start over, behind a question since it cannot be undone.
art::Node<engine::Button> AddSettings(const art::Page& page) {
    // The question lives inside the page's root and is opened by the footer's settings button.
    // Both answers close it; the returned reset button carries no deletion of its own, so AddHome
    // hands it to the menu as `btnResetData`.
    const art::Popup settings(page.root, "START A NEW CAREER?");
    art::Paragraph(settings.body,
                   "Your squad, tokens and season progress are deleted for good. Your gold and tickets stay.",
                   23);
    art::SecondaryButton(settings.footer, "KEEP PLAYING", "back").Hides(settings.root);
    art::IconButton(page.footer, icon::kSettings, "settings").Shows(settings.root);
    return art::DangerButton(settings.footer, "RESET CAREER", "reset", icon::kTrash).Hides(settings.root);
}

}  // namespace

void AddSignIn(Object& menus) {
    const Screen<QN::Menu_SignIn> page(menus, "SignIn", "CAREER");
    page.menu->hideTopBar = true;
    // Kept out of the history, so going back from a later screen does not land on sign-in again.
    page.menu->isRememberedInHistory = false;
    Link(page.AddBack(), "Menu");

    page.body.Justify(engine::Align::Center).Gap(28);
    art::Picture(page.body, "pictures/career/squad.svg").Size(330, 240);
    auto waiting = CentredRow(page.body).Height(art::kTargetSize);
    art::Spinner(waiting, 36);
    art::Heading(waiting, "SIGNING IN...", 40);
    // Neither the waiting row nor the retry button is hidden here, so which of them shows is up to
    // the menu that holds both.
    page.menu->waiting = waiting;
    page.menu->btnRetry = art::PrimaryButton(page.body, "RETRY", "continue", icon::kRefresh).Width(260);
}

void AddChooseTeam(Object& menus) {
    const Screen<QN::Menu_ChooseTeam> page(menus, "ChooseTeam", "CHOOSE YOUR CLUB");
    page.menu->hideTopBar = true;
    page.menu->isRememberedInHistory = false;
    Link(page.AddBack(), "Menu");

    auto columns = art::Row(page.body).Fill().MaxHeight(620);
    // Hidden so that the prototype itself does not appear as a blank club in the grid.
    auto club = art::Tile<QN::UI_ButtonTeamSelect>(art::Grid(columns, 4).Fill(), "club", {}).Fill().Hidden();
    club.Pad({14, 22, 14, 8}).Justify(engine::Align::Center);
    club->imgTeam = club.Part<engine::Image>("picture");
    club->txtTeamName = club.Part("title").FontSize(28);
    page.menu->btnSelectTeamPrototype = club;

    auto side = art::Panel(columns).Width(340).Justify(engine::Align::Center).Gap(20);
    auto prompt = art::Column(side, 20);
    art::Picture(prompt, "pictures/career/squad.svg").Height(190);
    art::Heading(prompt, "PICK A CLUB", 40).Centered();
    // The prompt and the chosen club share the side panel, and the menu holds both so that one can
    // stand in for the other.
    page.menu->prompt = prompt;

    auto chosen = art::Column(side, 20).Named("chosen club").With<QN::UI_ButtonTeamSelect>();
    // The team button component is reused here for display, so it should keep its full colours
    // even when it cannot be pressed.
    chosen->dimsWhenDisabled = false;
    // As tall as the prompt's picture, with the same gap and heading size, so the panel keeps its
    // height when the two are exchanged.
    auto stage = art::Box(chosen).Height(190);
    // Added before the crest so that the rays lie behind it. They float outside the flow, so their
    // 300 units do not stretch the 190 high box.
    Sunburst(stage, 300, art::kSky.WithAlpha(0.5f));
    chosen->imgTeam = art::Picture(stage, "");
    chosen->txtTeamName = art::Heading(chosen, "", 40).Centered();
    page.menu->selectedTeam = chosen;
    art::Paragraph(side,
                   "You start with eleven unknowns. Win matches and collect cards to build a great side.", 19)
        .Centered();

    page.footer.Height(72);
    page.menu->btnContinue = page.Main("START CAREER");
}

QN::MenuGroup& AddHome(Object& menus) {
    const Screen<QN::Menu_Home> page(menus, "Home", "CAREER");
    QN::Menu_Home& home = *page.menu;
    page.AddMenuBack();
    // Its back button leaves the scene, so it shows even with nothing below in the history.
    home.previousScreenFallback = home;

    auto map = art::Row(page.body).Fill().MaxHeight(440);
    // A weight slightly above that of the map nodes makes the club panel the widest in the row.
    home.teamInfo = ClubPanel(map).Fill(1.15f);
    // The watermark has a team info of its own, so it must be given the team separately from the
    // panel it lies in.
    home.backgroundTeamLogo = Watermark(home.teamInfo->Self());
    home.nodeCampaign = MapNode(map, "campaign", "pictures/trophy.svg", 0x1D5BD8);
    home.nodeSquad = MapNode(map, "squad", "pictures/career/squad.svg", 0x12876A);
    home.nodeFreeAgents = MapNode(map, "free_agents", "pictures/packs/gold.svg", 0x6C3BD1);
    home.nodeDailyChallenge = MapNode(map, "daily_challenge", "pictures/career/medal_silver.svg", 0xB8324F);

    auto eleven = art::Panel(page.body).Named("my_eleven").Pad(10).With<engine::Button>();
    // Eleven cards of 102 with ten gaps of 5 make a row 1172 wide.
    home.uiSquad = SquadCards(eleven, 11, 102, 5);
    // The whole row of cards acts as one button, a second way to the squad beside the map node.
    home.btnSquad = eleven;

    // Must come before the spacer, which keeps the settings button on the left and pushes the
    // season's progress and PLAY to the right.
    home.btnResetData = AddSettings(page);
    art::Spacer(page.footer);
    home.txtSeasonName = art::Heading(page.footer, "", 36);
    home.progressBar = art::ProgressBar(page.footer).Width(280).Margin({6, 0});
    home.txtSeasonMatch = art::Heading(page.footer, "", 36).Ink(art::kAccent).Margin({0, 0, 14, 0});
    home.btnCampaign = page.Main("PLAY");
    return home;
}

}  // namespace scenes::career
