/*
 * Builds the screen where the player picks a side for a league: a grid of team tiles, a preview of
 * the side on show, pickers for overs and difficulty, and a popup for buying a locked team.
 * ChoosePlayerTeam holds the choice, and the other parts share it. A tile's tap goes through
 * SetTeamsChange, while the two look components compare the choice with what they display on every
 * late update and adjust themselves. The logic objects are made first because the widgets are
 * wired to them.
 */
#include <fmt/core.h>

#include "art/ui/kit.h"
#include "competitions/current_tournament.h"
#include "competitions/go_to_tournament_overview.h"
#include "data/master_list.h"
#include "frontend/navigation/on_click_go_scene.h"
#include "frontend/pickers/set_teams_change.h"
#include "frontend/pickers/team_tiles.h"
#include "frontend/pickers/tournament_pickers.h"
#include "scenes/common/character_picture.h"
#include "scenes/common/crest.h"
#include "scenes/common/picker_buttons.h"
#include "scenes/common/top_bar.h"
#include "scenes/services/adverts.h"
#include "scenes/tournaments/pieces.h"
#include "scenes/tournaments/tournament_scenes.h"

namespace scenes {
namespace {

using engine::Ref;

/// Gives a tile its side's colour, strength and price, and rings it while that side is the player's pick.
class TileLook : public engine::Component {
public:
    Ref<ChoosePlayerTeam> choice;
    Ref<engine::Text> rating, price;

    // The colour, strength and price are written once, so the tile's team has to be set before
    // this runs.
    void OnStart() override {
        const Team& team = *Self().Require<TeamChooseDisplay>().team;
        Self().Require<engine::Image>().color = PlateColor(*team.info);
        rating->text = std::to_string(team.info->GetOvr());
        price->text = fmt::format("{} {} CR", art::icon::kLock, team.info->cost);
    }

    void OnLateUpdate() override {
        // A side can be on show before anything is picked. The ring therefore also needs the
        // continue button to be active, which stands for a real pick.
        const bool isOnShow = choice->GetChosenTeam() == Self().Require<TeamChooseDisplay>().team;
        art::Highlight(Self(), isOnShow && choice->continueButton->IsActiveSelf());
    }
};

/// Follows the side on show, once the player has picked one.
class PreviewLook : public engine::Component {
public:
    Ref<ChoosePlayerTeam> choice;
    Ref<engine::Text> batting, bowling;
    /// Stands where the main button will be.
    Ref<engine::Object> hint;
    /// Shown in turn: a side presented before a pick would look chosen, with no way to start it.
    Ref<engine::Object> side, unpicked;

    // Running the update at once settles which parts are visible before the first late update.
    void OnStart() override { OnLateUpdate(); }
    void OnLateUpdate() override {
        hint->SetActive(!choice->continueButton->IsActiveSelf());
        side->SetActive(choice->HasPicked());
        unpicked->SetActive(!choice->HasPicked());
        const auto team = choice->GetChosenTeam();
        // The numbers are rewritten only when the side changes. On the first sight of a team the
        // exchange returns the earlier value, null, so the code goes on; a frame later it returns
        // the same team and stops here. With no team, `shown_` is left as it was.
        if (!team || std::exchange(shown_, team) == team) return;
        batting->text = std::to_string(team->info->GetBatOvr());
        bowling->text = std::to_string(team->info->GetBowlOvr());
        // The text binders in the panel are told to print again, since the side they describe has
        // just changed.
        for (DisplayTextData* binder : Self().GetAllInChildren<DisplayTextData>()) binder->Print();
    }

private:
    std::shared_ptr<Team> shown_;
};

// Aims at full rows: 4 teams give two columns, 6 give three, 8 or 12 give four and 10 give five.
// Other sizes leave a gap, as 7 teams in five columns do.
int ColumnsFor(const League& league) {
    if (league.teams.size() == 4) return 2;
    if (league.teams.size() <= 6) return 3;
    return league.teams.size() % 4 == 0 ? 4 : 5;
}

ScrollTeamSelect& AddTeamTiles(engine::Object& parent, const League& league, SetTeamsChange& shop) {
    auto grid = art::Grid(parent, ColumnsFor(league), 10).Fill().With<ScrollTeamSelect>();
    // This hidden tile is the pattern the grid is given as its prototype, so all its parts are
    // wired here, once.
    auto tile = art::Panel(grid).Fill().Pad({8, 10}).Gap(4).Gradient(art::kRaised, art::kPanel).Hidden();
    auto& side = *tile.Justify(engine::Align::Center).With<TeamChooseDisplay>();
    Bind(art::Picture(tile, "").MaxHeight(190).Margin({0, 4, 0, 0}), "teamlogo").teamChooseDisplay = side;
    Bind(art::Heading(tile, "", 26).Centered(), "teamname").teamChooseDisplay = side;

    auto& look = *tile.With<TileLook>();
    // This reads the shop's link to the choice, so that link must be set before the tiles are
    // built.
    look.choice = shop.choosePlayerTeam;
    look.rating = art::Heading(tile, "", 24).Floating(engine::kTopLeft).Margin({10, 6}).Ink(art::kMuted);
    auto tags = art::Box(tile).Height(28);
    look.price = art::Chip(tags, "", art::kNight).Ink(art::kGold).At(engine::kMiddle);
    look.price->Self().Add<DisableLockedTeams>().displayTeam = side;
    // It lies under the price, so a purchase only has to take that away.
    auto yours = art::Caption(tags, "YOURS").FontSize(13).Ink(art::kAccent).At(engine::kMiddle);
    // It was created after the price, so it is moved to the front of the order to end up beneath
    // it.
    yours.Self().SetSiblingIndex(0);

    auto press = tile.With<ChooseTeamCarousel>();
    press->setTeamsChange = shop;
    press->teamBlock = side;
    tile.Triggers(*press);
    grid->prototype = side;
    // The grid is also named as the parent, so the tiles belong in the same layout as their
    // prototype.
    grid->parent = grid;
    return *grid;
}

// Makes two alternative contents for one panel, the invitation and the side itself, and
// PreviewLook shows one of them at a time. The hint is not set here, because it lives in the
// footer; the caller must supply it.
PreviewLook& AddPreview(engine::Object& parent, ChoosePlayerTeam& choice) {
    auto panel = art::Panel(parent).Width(380).With<PreviewLook>();
    panel->choice = choice;
    auto unpicked = art::Column(panel, art::kSmallGap).Fill().Justify(engine::Align::Center);
    art::Icon(unpicked, art::icon::kTeam, 72, art::kControl).At(engine::kMiddle);
    art::Heading(unpicked, "NO SIDE YET").Centered();
    art::Paragraph(unpicked, "Tap a team to see its eleven.").Centered();
    panel->unpicked = unpicked;

    auto side = art::Column(panel, 12).Fill();
    panel->side = side;
    auto name = art::Row(side, 12).Height(56);
    Bind(art::Picture(name, "", 56), "teamlogo").choosePlayerTeam = choice;
    Bind(art::Heading(name, "", 42).Fill(), "teamname").choosePlayerTeam = choice;

    auto squad = art::Row(side, 12).Fill();
    // The picture belongs to the choice and not to the panel's component, so ChoosePlayerTeam can
    // reach it directly.
    choice.characterDesign = AddCharacterPicture(art::Box(squad).Fill());
    auto eleven = art::Label(squad, "", 17).Width(130);
    eleven->format.lineSpacing = 1.5f;
    Bind(eleven, "playerlist_firstxi_pref").choosePlayerTeam = choice;

    art::Divider(side);
    auto skills = art::Row(side);
    panel->batting = art::Stat(skills, "BATTING", "", 44).Width(engine::kFill);
    panel->bowling = art::Stat(skills, "BOWLING", "", 44).Width(engine::kFill);
    return *panel;
}

void AddPurchasePopup(engine::Scene& scene, SetTeamsChange& shop) {
    // The title starts empty because the shop receives the heading, picture, cost and cash widgets
    // as its own fields. One popup thus serves whichever team is being bought.
    const art::Popup popup(scene.Root(), "");
    shop.OverlayBuyTeam = popup.root;
    shop.overlayTeamHeading = popup.title;
    auto offer = art::Row(popup.body, 28).Height(170);
    shop.overlayTeamImage = art::Picture(offer, "", 170);
    shop.overlayTeamCost = art::Heading(offer, "", art::kHeroSize).Fill().Ink(art::kGold);
    shop.overlayPlayerCash = art::Heading(offer, "", 30).Ink(art::kMuted).RightAligned();
    art::SecondaryButton(popup.footer, "NOT NOW", "back").OnClick(shop, &SetTeamsChange::CancelUnlockTeam);
    art::PrimaryButton(popup.footer, "UNLOCK", "continue", art::icon::kUnlock)
        .OnClick(shop, &SetTeamsChange::CompleteUnlockTeam);
}

void AddPickers(const art::Page& page, const League& league, ChoosePlayerTeam& choice) {
    auto overs = AddOversButton<SetTournamentOvers>(page.footer);
    overs->tournamentSetup = choice;
    // A league with fixed overs still shows the button, but it cannot be pressed.
    overs.Self().Require<engine::Button>().interactable = league.pool->pool->oversChangeable;
    AddDifficultyButton<SetTournamentDifficulty>(page.footer)->tournamentSetup = choice;
}

}  // namespace

void BuildChooseTeam(engine::Scene& scene) {
    // The league's name arrives in a static parameter left by the screen before. An unknown name
    // stops the build here, before anything is added to the scene.
    const League* league = MasterList::masterList->GetLeagueFromName(OnClickGoScene::parameter);
    if (!league) throw std::logic_error("no league has been picked");

    engine::Object& logic = scene.Add("choice");
    auto& setup = logic.Add<TournamentChooseSetup>();
    auto& choice = logic.Add<ChoosePlayerTeam>();
    auto& shop = logic.Add<SetTeamsChange>();
    // AddTeamTiles takes the choice from the shop, so this has to come before it.
    shop.choosePlayerTeam = choice;
    // After the others, because it clears the league's name.
    choice.goTo = logic.Add<GoToTournamentOverview>();

    const art::Page page(scene, league->displayName, {.back = "Tournaments"});
    setup.modeImage = AddTitleLogo(page, "");
    shop.dialogBox = AddTopBar(page);
    // The top bar must exist by now, as its credits button is reached through the shop's
    // `dialogBox`.
    OfferFreeCredits(*shop.dialogBox->getCRButton);
    AddPurchasePopup(scene, shop);

    auto columns = art::Row(page.body).Fill();
    setup.teamSelect = AddTeamTiles(columns, *league, shop);
    PreviewLook& preview = AddPreview(columns, choice);
    AddPickers(page, *league, choice);
    art::Spacer(page.footer);
    preview.hint = art::Heading(page.footer, "PICK YOUR SIDE", 40).Height(72).Ink(art::kAccent).Shadowed();
    // Both look components read this button's active state, so it must be set before they first
    // run. A tap goes to the choice first and to the overview after it.
    choice.continueButton = page.Main("START").Triggers(choice).Triggers(*choice.goTo);

    // The way to a saved tournament leads through here for one frame.
    if (FindSavedTournament(league->name)) page.root.Hidden();
}

}  // namespace scenes
