/*
 * Builds the menu page: the play button, the mode tiles, the footer links and the top bar. Offer
 * gates the links: it destroys a button whose scene the game lacks, and otherwise links it and
 * adds it to the MenuSelect. That component holds two lists matched by index, the items and their
 * rings, so both have to grow together. Items are listed in the order of the calls in BuildMenu,
 * starting with the play button.
 */
#include "art/ui/kit.h"
#include "art/wordmark.h"
#include "frontend/navigation/menu_select.h"
#include "frontend/navigation/trigger_script.h"
#include "scenes/common/top_bar.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/links.h"
#include "scenes/profile/player_card.h"
#include "scenes/services/adverts.h"
#include "scenes/services/services.h"

namespace scenes {
namespace {

using engine::Color;
namespace icon = art::icon;

/// Lets keys and a gamepad reach the button, which then wears a ring.
void MakeSelectable(MenuSelect& menu, engine::Object& button) {
    menu.items.emplace_back(button);
    auto ring = art::Shape(button, engine::kClear).Fill().Floating(engine::kMiddle);
    menu.itemContext.push_back(ring.Round(art::kRadius).Outline(art::kAccent, 3).Hidden());
}

/// An entry shows only when the game has the scene behind it.
void Offer(MenuSelect& menu, engine::Object& button, std::string sceneName, Route route = Route::Direct) {
    // The button is already built when it gets here, so a missing scene means taking it out again.
    // Returning at once keeps the destroyed object out of the menu's lists.
    if (!engine::Scenes::Exists(sceneName)) return button.Destroy();
    Link(button, std::move(sceneName), route);
    MakeSelectable(menu, button);
}

// This button joins the menu by hand instead of through Offer, because it has no single scene to
// check: the redirect holds two. A click and the TriggerScript both lead to that same redirect.
void AddPlayButton(const art::Page& page, MenuSelect& menu) {
    auto play = page.Main(GoTutorialInstead::HasPlayedTutorial() ? "PLAY" : "LEARN TO BAT");
    // Enter goes to whichever entry is selected, and that starts as this one.
    play->answersKeys = false;

    auto& redirect = play.Self().Add<GoTutorialInstead>();
    redirect.tutorialScene = "Tutorial";
    redirect.otherwiseScene = "Tournaments";
    redirect.goSceneScript = play.Self().AddChild("verb").Add<OnClickGoScene>();
    play.Triggers(redirect);
    play.Self().Add<TriggerScript>().script = redirect;
    menu.items.emplace_back(play.Self());
    // There is no ring here, but an empty entry must still go in. Without it the first tile's ring
    // would be at index 0 while its button is at index 1.
    menu.itemContext.emplace_back();
}

void AddModes(const art::Page& page, MenuSelect& menu) {
    auto modes = art::Row(page.body).Height(300);
    const auto tile = [](engine::Object& parent, const char* name, const art::TileContent& content) {
        return art::Tile(parent, name, content).Fill();
    };
    Offer(menu,
          tile(modes, "tournaments",
               {"TOURNAMENTS", "Take a side to the trophy", "pictures/trophy.svg", "", Color::Hex(0x1D5BD8)}),
          "Tournaments");
    Offer(menu,
          tile(modes, "scenarios",
               {"SCENARIOS", "Tight finishes, three stars each", "pictures/star.svg", "",
                Color::Hex(0xB8324F)}),
          "Scenarios");
    // The tile reads CAREER, but Offer looks up and opens the scene called Campaign.
    Offer(menu,
          tile(modes, "career",
               {"CAREER", "Build a squad from cards", "pictures/gold.svg", "", Color::Hex(0x6C3BD1)}),
          "Campaign", Route::ByLoading);

    auto nets = art::Column(modes).Fill(0.8f);
    Offer(menu, tile(nets, "practice", {"PRACTICE", "", "pictures/bat.svg", "", Color::Hex(0x12876A)}),
          "Practice", Route::ByLoading);
    Offer(menu, tile(nets, "tutorial", {"TUTORIAL", "", "", icon::kLearn}), "Tutorial", Route::ByLoading);
}

void AddOnlineCorner(const art::Page& page) {
    auto corner = art::Row(page.body);
    art::Spacer(corner);
    AddVersionNotice(corner).RightAligned();
    AddFeedbackAndStoreButtons(corner);
}

void AddQuitButton(engine::Object& parent) {
    auto& quit = parent.AddChild("quit verb").Add<OnClickGoScene>();
    quit.sceneName = "!exit";
    quit.Self().SetActive(false);
    // A press opens a dialog, and the verb is triggered from the callback handed to it. The
    // captured reference points to a component on a child of the button's own parent.
    art::IconButton(parent, icon::kPower, "back").OnClick([&quit] {
        art::Confirm({"LEAVE THE GAME?", "Your progress is saved.", "QUIT", "STAY"},
                     quit.Guard([&quit] { quit.Trigger(); }));
    });
}

}  // namespace

void BuildMenu(engine::Scene& scene) {
    const art::Page page(scene, "", {.backdrop = art::Backdrop::Showcase});
    art::Wordmark(page.header, 64).At(engine::kMiddleLeft).Self().SetSiblingIndex(0);

    auto& menu = scene.Add("keys").Add<MenuSelect>();
    menu.scaleAmount = 1.03f;
    AddPlayButton(page, menu);
    AddOnlineCorner(page);
    art::Spacer(page.body);
    AddModes(page, menu);

    Offer(menu, art::SecondaryButton(page.footer, "PROFILE", "profile", icon::kUser), "Profile");
    Offer(menu, art::SecondaryButton(page.footer, "LEADERBOARDS", "leaderboards", icon::kChart),
          "Leaderboards");
    Offer(menu, art::SecondaryButton(page.footer, "NEWS", "news", icon::kNews), "News");
    Offer(menu, art::SecondaryButton(page.footer, "PLAYERS", "roster", icon::kTeam), "Roster");
    AddLevelCounter(page.topBar);
    AddRatingPrompt(AddTopBar(page));
    AddFreeCreditsButton(page.topBar);
    // Offered after the rest, so with every scene present its index is 10: play is 0, the tiles
    // are 1 to 5 and the footer links 6 to 9.
    Offer(menu, art::IconButton(page.topBar, icon::kSettings, "settings"), "Settings");
    AddQuitButton(page.topBar);
    RestoreLevelTable(scene);
}

}  // namespace scenes
