/*
 * Builds the screens around a match: choosing it in the campaign or daily challenge, confirming
 * the entry, comparing line-ups, collecting rewards and celebrating a finished season. Small
 * builders make the repeated tiles, terms and notices, and return the node that callers go on to
 * fill or restyle. Alternative looks and warnings are built side by side and handed to the menu,
 * which picks what to show. Repeated items such as match tiles and reward cards are built once as
 * hidden prototypes.
 */
#include "career/menus/match_screens.h"

#include "career/menus/menu_campaign.h"
#include "career/menus/menu_reward.h"
#include "scenes/career/effects.h"
#include "scenes/career/pieces.h"
#include "scenes/career/screens.h"

namespace scenes::career {
namespace {

using art::Node;
using engine::Color;
using engine::Object;
namespace icon = art::icon;

/// One look of a match's tile, covering it.
Node<engine::Image> TileState(Object& tile, Color color) {
    // The top padding of 150 keeps the face's contents below the large match number, which is
    // drawn over the upper part of the tile.
    return OfferFace(tile, "state", color).Pad({16, 150, 16, 16}).Justify(engine::Align::Center);
}

// Stacks four faces, one for each state, in the same box and then lays the number and rewards over
// them. Whatever is added later is drawn on top, so the number stays readable on every face.
Node<QN::UI_MatchGridButton> MatchTile(Object& grid) {
    auto tile = art::Box(grid, "match").Width(216).Hidden().With<QN::UI_MatchGridButton>();
    // Each state has a face of its own, so a tile that cannot be pressed is not dimmed as well.
    tile->dimsWhenDisabled = false;

    auto locked = TileState(tile, art::kRaised).Opacity(0.85f);
    art::Picture(locked, "pictures/padlock.svg", 84).Opacity(0.55f);
    tile->locked = locked;

    auto completed = TileState(tile, Color::Hex(0x12876A));
    art::Icon(completed, icon::kCheck, 72, art::kGood);
    art::Heading(completed, "WON").Centered().Ink(art::kGood);
    tile->completed = completed;

    auto replayable = TileState(tile, Color::Hex(0x12876A));
    // Floats outside the face's flow, at a height that puts it just under the number; the "UP
    // NEXT" chip uses the same offset.
    art::Chip(replayable, "WON · REPLAY", art::kGood).Floating(engine::kTop).Margin({0, 146});
    tile->replayable = replayable;

    auto upNext = TileState(tile, Color::Hex(0x1D5BD8)).Outline(art::kAccent, 3);
    art::Chip(upNext, "UP NEXT", art::kGold).Floating(engine::kTop).Margin({0, 146});
    tile->upNext = upNext;

    auto words = art::Column(tile, 0).Pad(16);
    auto name = art::Caption(words, "").Centered().FontSize(18).Ink(art::kInk.WithAlpha(0.75f));
    tile->txtNumber = art::Heading(words, "", 104).Centered().Shadowed();

    // Starts at 180, below the chips that float at 146, so the opponent's name does not run into
    // them.
    auto rewards = art::Column(tile, 6).Pad({16, 180, 16, 16});
    // The opponent and the prizes both fill, sharing the spare height and pushing the call to
    // action to the bottom of the tile.
    auto opponent = art::Heading(rewards, "", 38).Centered().Fill();
    auto prizes = CentredRow(rewards, 14).Fill();
    tile->goldAmount = Amount(prizes, kGoldPicture, 32, art::kGold);
    tile->tokenAmount = Amount(prizes, "pictures/cards/gold_rare.svg", 32);
    // The parent is the row that Amount wraps around picture and figure, so hiding it removes
    // both. If Amount nests its text differently, this must follow.
    tile->rewardGold = tile->goldAmount->Self().Parent();
    tile->rewardToken = tile->tokenAmount->Self().Parent();
    // The call to action is added to this column too, so hiding the column takes opponent, prizes
    // and action away together.
    tile->rewards = rewards;
    // The lines about gold and tokens are shown as pictures instead.
    tile->txtText = {name, opponent, nullptr, nullptr, CallToAction(rewards, "")};
    return tile;
}

Node<QN::UI_DailyChallengeMatchButton> Challenge(Object& parent, std::string name, const std::string& medal,
                                                 uint32_t color) {
    auto tile =
        OfferFace(parent, std::move(name), Color::Hex(color)).With<QN::UI_DailyChallengeMatchButton>();
    // Caps the tile so the three do not stretch on a wide window: with gaps of 24 they take at
    // most 1248 and stay centred.
    tile.Fill().MaxWidth(400).MaxHeight(600).Pad(24).Gap(10);
    // `medal` is part of a file name: "bronze" loads pictures/career/medal_bronze.svg, so a new
    // value needs a picture to match.
    art::Picture(tile, "pictures/career/medal_" + medal + ".svg");
    tile->txtText = art::Heading(tile, "", 60).Centered();
    tile->txtOverall = art::Heading(tile, "", 32).Centered().Ink(art::kInk.WithAlpha(0.8f));
    auto terms = CentredRow(tile, 10).Margin({0, 6});
    art::Caption(terms, "ENTRY");
    // The extra 18 on the right sets the entry price apart from the prize that follows in the same
    // row.
    tile->txtTickets = Amount(terms, kTicketPicture, 34).Margin({0, 0, 18, 0});
    art::Caption(terms, "WIN");
    tile->txtGold = Amount(terms, kGoldPicture, 34, art::kGold);
    CallToAction(tile, "PLAY!").Height(56);
    return tile;
}

// Returns the figure, not the box, so a colour chained by the caller tints the number and leaves
// the caption alone.
Node<engine::Text> Term(Object& row, std::string caption, std::string picture) {
    auto term =
        art::Shape(row, art::kNight.WithAlpha(0.55f)).Fill().Round(art::kRadius).AsColumn().Pad(14).Gap(6);
    art::Caption(term, std::move(caption)).Centered();
    return Amount(term, std::move(picture), 48);
}

// Returns the strip with just its warning icon; the caller adds words and buttons, which line up
// to the right of it.
Node<engine::Image> Notice(Object& parent, Color color) {
    auto notice =
        art::Shape(parent, color.WithAlpha(0.14f)).Round(art::kRadius).Outline(color.WithAlpha(0.6f), 1);
    notice.AsRow().Gap(14).Pad({18, 10});
    art::Icon(notice, icon::kWarning, 28, color);
    return notice;
}

}  // namespace

void AddCampaign(Object& menus, QN::MenuGroup& home) {
    const Screen<QN::Menu_Campaign> page(menus, "Campaign", "CAMPAIGN");
    QN::Menu_Campaign& menu = *page.menu;
    page.AddMenuBack();
    // With nothing below it in the history, for example when the scene opens straight on this
    // screen, back leads home.
    menu.previousScreenFallback = home;

    auto season = art::Panel(page.body).AsRow().Gap(20).Pad({24, 8, 8, 8}).Height(80);
    menu.txtSeasonName = art::Heading(season, "", 46);
    menu.progressBar = art::ProgressBar(season);
    menu.txtSeasonProgress = art::Heading(season, "", 36).Ink(art::kAccent).Margin({0, 0, 12, 0});
    menu.btnPrevSeason = art::IconButton(season, icon::kBack, "previous_season");
    menu.btnNextSeason = art::IconButton(season, icon::kNext, "next_season");

    // Laid out as a row, so it scrolls sideways: twelve tiles of 216 with gaps of 14 come to 2746,
    // far wider than a page.
    auto matches = art::ScrollList(page.body).AsRow().Gap(14).Margin(0).Pad({0, 0, 0, 14}).MaxHeight(480);
    menu.gridMatches = matches;
    menu.prototypeMatchButton = MatchTile(matches);

    // The number of matches is written out here and again in AddSeasonComplete, so a change of
    // season length must reach both texts.
    art::Label(page.footer, "Win all twelve matches to reach the next season.").Ink(art::kMuted);
    menu.btnPlayNext = page.Main("NEXT MATCH");
}

void AddDailyChallenge(Object& menus, QN::MenuGroup& home) {
    const Screen<QN::Menu_DailyChallenge> page(menus, "DailyChallenge", "DAILY CHALLENGE");
    page.AddMenuBack();
    page.menu->previousScreenFallback = home;

    auto tiles = CentredRow(page.body, 24).Fill();
    page.menu->btnEasy = Challenge(tiles, "match_0", "intro", 0x12876A);
    page.menu->btnMed = Challenge(tiles, "match_1", "bronze", 0xA85E28);
    page.menu->btnHard = Challenge(tiles, "match_2", "silver", 0x5A6C8C);
    art::Label(page.footer, "Five-over chases for gold. Play them as often as your tickets allow.")
        .Ink(art::kMuted)
        .Fill()
        .Centered();
}

void AddConfirmPlayMatch(Object& menus) {
    const PanelPopup<QN::Menu_ConfirmPlayMatch> popup(menus, "ConfirmPlayMatch", "", 780);
    QN::Menu_ConfirmPlayMatch& menu = *popup.menu;
    popup.AddMenuBack();
    menu.txtTitle = popup.title;

    auto terms = art::Row(popup.body, 12).Height(112);
    menu.txtOpponent = Term(terms, "OPPONENT OVR", "pictures/ball.svg");
    menu.txtGold = Term(terms, "GOLD TO WIN", kGoldPicture).Ink(art::kGold);
    menu.txtTokens = Term(terms, "TOKENS TO WIN", "pictures/cards/gold_rare.svg");

    auto weaker = Notice(popup.body, art::kGold);
    auto warning = art::Column(weaker, 0).Fill();
    menu.txtOverallReq = art::Heading(warning, "", 32);
    art::Label(warning, "They are the stronger side.", 18).Ink(art::kMuted);
    menu.btnUpgradeSquad = art::SecondaryButton(weaker, "UPGRADE SQUAD", "upgrade_squad");
    // This notice and the one about tickets are independent, and both are built visible. The menu
    // holds each one whole, so it can hide either without touching the other.
    menu.panelNotEnoughOverall = weaker;

    auto noTickets = Notice(popup.body, art::kBad);
    art::Heading(noTickets, "NOT ENOUGH TICKETS", 32).Fill();
    auto freeTicket = art::SecondaryButton(noTickets, "", "free_ticket", icon::kClock);
    menu.btnFreeTicket = freeTicket;
    // The button starts without words; keeping its label apart lets the menu update the time
    // without replacing the button.
    menu.txtFreeTicketTime = freeTicket.Words();
    menu.btnBuyTickets = art::SecondaryButton(noTickets, "GET TICKETS", "get_tickets");
    menu.panelTicketsRequired = noTickets;

    art::Caption(popup.footer, "ENTRY");
    menu.txtTicketPrice = Amount(popup.footer, kTicketPicture, 40).Margin({0, 0, 14, 0});
    menu.btnPlay = art::PrimaryButton(popup.footer, "PLAY", "continue", icon::kNext);
}

void AddLineup(Object& menus) {
    const Screen<QN::Menu_Lineup> page(menus, "Lineup", "LINE-UP");
    page.AddMenuBack();
    // Left out of the history, so back from whatever follows does not return to this comparison.
    page.menu->isRememberedInHistory = false;

    // Takes the menu's fields by reference and fills them, so both teams get the same panel. Each
    // call appends to the body, so the order of calls puts the player's team above "VS" and the
    // opponents below.
    const auto side = [&](engine::Ref<UI_TeamInfo>& info, engine::Ref<UI_CampaignSquadOverview>& cards) {
        // The maximum of 1200 just fits the cards: 1172 for eleven of them with gaps, plus 20 of
        // side padding.
        auto panel = art::Panel(page.body).Pad({10, 8, 10, 10}).Gap(6).MaxWidth(1200);
        info = TeamStrip(panel).Pad({8, 0});
        cards = SquadCards(panel, 11, 102, 5);
    };
    page.body.Justify(engine::Align::Center).Gap(4);
    side(page.menu->teamInfo, page.menu->myTeam);
    art::Heading(page.body, "VS", 38).Centered().Ink(art::kAccent).Shadowed();
    side(page.menu->theirTeamInfo, page.menu->theirTeam);
    page.menu->btnContinue = page.Main("CONTINUE");
}

void AddRewards(Object& menus) {
    constexpr float kCardWidth = 220;
    auto menu = StagePopup<QN::Menu_Reward>(menus, "Reward");
    // The rays get a box of their own before the page's box, so they shine behind the cards and
    // buttons.
    Sunburst(art::Box(menu, "light"), 700, art::kGold.WithAlpha(0.35f));
    const art::Page page(art::Box(menu), "MATCH REWARDS");
    menu->backButton = page.AddBack<QN::UIBackButton>();

    auto card =
        art::Box(CentredRow(page.body, 28).Fill(), "reward").Hidden().With<QN::UI_CampaignRewardCard>();
    card.Size(kCardWidth, kCardWidth * kCardHeightPerWidth);
    card->dimsWhenDisabled = false;
    // The background starts empty and these are the pictures it can take, one for each kind of
    // reward.
    card->card_Gold = "pictures/cards/reward_gold.svg";
    card->card_Ticket = "pictures/cards/reward_ticket.svg";
    card->card_Token = "pictures/cards/reward_token.svg";
    card->imgBackground = art::Picture(card, "");
    card->txtValue = art::Heading(card, "", 76).Centered().Ink(art::kNight).Pad({20, 190, 20, 30});
    card->cricketerCard = CricketerCard(card, "cricketer", kCardWidth);
    // Added last so that it hides the background, the value and the cricketer until the card is
    // turned over.
    card->imgCover = art::Picture(card, kCardBack);
    menu->rewardCardPrototype = card;

    page.footer.Height(72);
    menu->btnSquad = art::SecondaryButton(page.footer, "MY SQUAD", "squad", icon::kTeam);
    // Floats over the body, so the cards do not move when the hint is hidden.
    menu->hint =
        art::Heading(page.body, "TAP A CARD TO TURN IT OVER", 32).Floating(engine::kBottom).Margin(24);
    menu->btnContinue = page.Main("CONTINUE");
}

void AddSeasonComplete(Object& menus) {
    auto menu = StagePopup<QN::Menu_SeasonComplete>(menus, "SeasonComplete");
    menu->hideTopBar = true;
    auto stage = art::Box(menu, "stage").With<Celebration>();
    Sunburst(stage, 700, art::kGold.WithAlpha(0.55f));
    auto hero = art::Column(stage, 4).At(engine::kMiddle);
    art::Picture(hero, "pictures/trophy.svg", 320);
    art::Heading(hero, "SEASON COMPLETE!", 100).Centered().Shadowed();
    art::Label(hero, "All twelve matches won. Well played!", 24).Centered();
    // The hero is a direct child of the stage, which Celebration needs to slip the confetti
    // between the rays and the hero. In a deeper box the confetti would cover the title.
    stage->hero = hero;
    stage->pieces = 140;
    // With this reach pieces fly up to 720 sideways, and lifetimes run from 3.85 to 5.5 seconds.
    stage->reach = 720;
    stage->seconds = 5.5f;
    menu->animationCelebration = stage;

    // Comes after the stage so that the buttons lie over the confetti.
    const art::Page page(art::Box(menu), "");
    menu->backButton = page.AddBack<QN::UIBackButton>();
    menu->btnContinue = page.Main("CONTINUE");
}

}  // namespace scenes::career
