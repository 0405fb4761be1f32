/*
 * Builds the squad screen and the popups for a newly won token, for fast-tracking a player and for
 * swapping one into the eleven. The builders share the card helpers, and each hands its texts,
 * buttons and cards to its menu through the menu's fields. The two popups that can sell a token
 * also share SellButton. The token popup holds two further panels, a decision bar and a panel for
 * giving up a token, which are parts of the same menu.
 */
#include "career/menus/menu_squad.h"
#include "career/menus/menu_swap_token_player.h"
#include "career/menus/token_popups.h"
#include "scenes/career/effects.h"
#include "scenes/career/pieces.h"
#include "scenes/career/screens.h"

namespace scenes::career {
namespace {

using art::Node;
using engine::Object;
namespace icon = art::icon;

// Takes the base class that the token-unlocked and fast-track menus have in common, so both get
// btnSell and txtSellPrice filled in the same way. The price sits inside the button, after its
// words.
Node<engine::Button> SellButton(Object& parent, QN::TokenSalePopup& menu) {
    auto sell = art::SecondaryButton(parent, "SELL FOR", "sell");
    menu.btnSell = sell;
    menu.txtSellPrice = Amount(sell, kGoldPicture, 30, art::kGold);
    return sell;
}

// A bar at the foot of the popup that offers to sell the new token or to make room for it. Making
// room leads on to the panel that AddDropPanel builds.
void AddDecision(Object& popup, QN::Menu_PlayerTokenUnlocked& menu) {
    auto panel =
        art::Panel(art::Box(popup, "decision")).At(engine::kBottom).Margin(20).AsRow().Gap(16).Pad({28, 16});
    panel.Tint(art::kPanel).Outline(art::kGold, 2).Blocking();
    auto words = art::Column(panel, 0).Margin({0, 0, 16, 0});
    art::Heading(words, "YOUR TOKEN SLOTS ARE FULL");
    art::Label(words, "You can collect six players at a time.", 19).Ink(art::kMuted);
    SellButton(panel, menu);
    menu.btnDecisionSwap = art::SecondaryButton(panel, "MAKE ROOM", "make_room", icon::kSwap);
    menu.panelDecision = panel;
}

// Shows the new token beside those already held. The menu keeps the scrim as panelSwap, so the
// panel inside it comes and goes with it.
void AddDropPanel(Object& popup, QN::Menu_PlayerTokenUnlocked& menu) {
    constexpr float kCardWidth = 144;
    auto scrim = art::Shape(popup, art::kNight.WithAlpha(0.85f)).Named("drop");
    const art::Popup drop = PanelIn(scrim, "MAKE ROOM", 1180);
    menu.btnCancelSwap = drop.AddBack();
    auto cards = CentredRow(drop.body, 20).Margin({0, 10});
    menu.cricketerCard = CricketerCard(cards, "new_token", kCardWidth);
    art::Chip(menu.cricketerCard->Self(), "NEW").Floating(engine::kTopLeft).Margin({0, -12});
    art::Divider(cards);
    // Six columns take 6 * 144 + 5 * 10 = 914. With the new card and two gaps of 20 that makes
    // 1098 of the panel's 1180, so wider cards would soon overflow it.
    menu.tokenCardsParent = TokenCards(cards, 6, kCardWidth, 10);
    // The fixed height gives the empty text as much room as a filled one, so the footer does not
    // jump.
    menu.txtChosen = art::Label(drop.footer, "", 23).Fill().Height(art::kTargetSize);
    menu.btnConfirmSwap = art::DangerButton(drop.footer, "GIVE UP", "continue", icon::kTrash);
    menu.panelSwap = scrim;
}

/// One of the side's ratings, with room for its change.
Node<engine::Text> Change(Object& parent, engine::Ref<engine::Text>& rating, const char* caption = "") {
    // Gives two results: the rating through the reference and the change as the return value. The
    // caption fills the line even when it is empty, which pushes the change to the right end.
    auto line = art::Row(parent, 8).Height(34);
    rating = art::Heading(line, "", 30);
    art::Heading(line, caption, 30).Fill();
    return art::Heading(line, "", 34);
}

Node<UI_CampaignCricketerCard> LabelledCard(Object& parent, std::string name, const char* label,
                                            engine::Color color) {
    auto card = CricketerCard(parent, std::move(name), 142, kEmptySlot);
    art::Chip(card, label, color).Floating(engine::kTop).Margin({0, -16});
    return card;
}

}  // namespace

void AddSquad(Object& menus, QN::MenuGroup& home) {
    constexpr float kCardWidth = 121;
    const Screen<QN::Menu_Squad> page(menus, "Squad", "MY SQUAD");
    QN::Menu_Squad& menu = *page.menu;
    page.AddMenuBack();
    // Gives the menu a screen to go back to when it has no previous one.
    menu.previousScreenFallback = home;

    page.body.Justify(engine::Align::Center).Gap(12).MaxWidth(1200);
    auto banner = art::Panel(page.body).Pad({16, 8});
    menu.teamInfo = TeamStrip(banner);
    menu.backgroundTeamLogo = Watermark(banner);
    auto columns = art::Row(page.body, 12);
    // The widths are tuned to the body's limit of 1200. The eleven take 6 * 121 + 5 * 6 + 28 of
    // padding = 784, the tokens 3 * 121 + 2 * 6 + 28 = 403, and the gap 12, which makes 1199. A
    // wider card or gap needs a higher limit.
    menu.squad = SquadCards(art::Section(columns, "FIRST ELEVEN").Pad(14).Fill(), 6, kCardWidth, 6);
    menu.tokenCardParent = TokenCards(art::Section(columns, "PLAYER TOKENS").Pad(14), 3, kCardWidth, 6);

    art::Label(page.footer, "Three tokens bring a player into your side. Tap a token to use it.")
        .Ink(art::kMuted);
    menu.btnFreeAgents = page.Main("FREE AGENTS");
}

void AddTokenUnlocked(Object& menus) {
    auto menu = StagePopup<QN::Menu_PlayerTokenUnlocked>(menus, "PlayerTokenUnlocked");
    Sunburst(art::Box(menu, "light"), 700, art::kSky.WithAlpha(0.5f));
    const art::Page page(art::Box(menu), "PLAYER TOKEN");
    menu->backButton = page.AddBack<QN::UIBackButton>();

    page.body.Justify(engine::Align::Center).Gap(12);
    menu->card = CricketerCard(page.body, "card", 280);
    // Both lines have a fixed height, because the body is centred and the card would move if a
    // text changed its size.
    menu->hint = art::Heading(page.body, "TAP TO REVEAL", 40).Centered().Height(64);
    menu->txtHowmanyLeft = art::Heading(page.body, "", 58).Centered().Height(64).Ink(art::kAccent);
    page.footer.Height(72);
    menu->btnContinue = page.Main("CONTINUE");

    // Both panels go on the popup itself, after the page, so that they can lie over the page's
    // title and buttons.
    AddDecision(menu, *menu);
    AddDropPanel(menu, *menu);
}

void AddFastTrack(Object& menus) {
    const PanelPopup<QN::Menu_FastTrackTokens> popup(menus, "FastTrackTokens", "FAST TRACK", 940);
    QN::Menu_FastTrackTokens& menu = *popup.menu;
    popup.AddMenuBack();
    // The menu gets the panel's own title, so it can replace the words given above.
    menu.txtTitle = popup.title;

    auto columns = art::Row(popup.body, 28);
    // Sized for two cards side by side, 210 + 10 + 210 = 430. A card is 210 * 1.4 = 294 high,
    // which leaves some room within 320.
    auto cards = CentredRow(columns, 10).Size(430, 320);
    Sunburst(cards, 400, art::kSky.WithAlpha(0.35f));
    menu.cricketer = CricketerCard(cards, "held_0", 210);
    menu.cricketer1 = CricketerCard(cards, "held_1", 210);

    auto choices = art::Column(columns, 14).Fill().Justify(engine::Align::Center);
    menu.txtStatus = art::Paragraph(choices, "").Margin({0, 0, 0, 6});
    auto buy = art::PrimaryButton(choices, "");
    menu.btnBuy = buy;
    // The button is built without words; the menu writes them through this reference, with the
    // price following in the same button.
    menu.txtBuyTokens = buy.Words();
    menu.txtGoldPrice = Amount(buy, kGoldPicture, 36, art::kNight);
    menu.btnFreeAgents = art::SecondaryButton(choices, "FIND IN FREE AGENTS", "free_agents", icon::kSearch);
    SellButton(choices, menu);
}

void AddSwap(Object& menus) {
    const PanelPopup<QN::Menu_SwapTokenPlayer> popup(menus, "SwapTokenPlayer", "CHANGE YOUR ELEVEN", 1200);
    QN::Menu_SwapTokenPlayer& menu = *popup.menu;
    popup.AddMenuBack();
    menu.gainColor = art::kGood;
    menu.lossColor = art::kBad;

    auto columns = art::Row(popup.body, 20);
    // The eleven take 6 * 122 + 5 * 6 = 762. The pair of cards needs 2 * 142 + 24 + 2 * 6 = 320,
    // so both fit the popup's 1200 with the gaps and the divider.
    menu.myTeam = SquadCards(columns, 6, 122, 6);
    art::Divider(columns);
    auto preview = art::Column(columns, 14).Fill().Pad({0, 12, 0, 0});
    auto pair = CentredRow(preview, 6);
    menu.cardToken = LabelledCard(pair, "newcomer", "IN", art::kGood);
    art::Icon(pair, icon::kSwap, 24, art::kMuted);
    menu.cardChosenSwap = LabelledCard(pair, "leaver", "OUT", art::kBad);

    // Each line has two owners: the rating belongs to this team info, while its change belongs to
    // the menu, which holds the colours for gain and loss.
    auto ratings = art::Shape(preview, art::kNight.WithAlpha(0.55f)).Round(art::kRadius).With<UI_TeamInfo>();
    ratings.AsColumn().Pad({20, 10});
    menu.teamInfo = ratings;
    menu.txtOvrDiff = Change(ratings, ratings->overall, "OVERALL");
    menu.txtOvrBatDiff = Change(ratings, ratings->ovrBat);
    menu.txtOvrBowlDiff = Change(ratings, ratings->ovrBowl);

    // The instruction and the offer share this footer, and the fixed height keeps the popup's size
    // the same whichever is showing.
    popup.footer.Height(art::kTargetSize);
    menu.btnOverlaySwap = art::Heading(popup.footer, "TAP THE PLAYER WHO MAKES WAY")
                              .Named("instruction")
                              .Ink(art::kAccent)
                              .Fill()
                              .With<engine::Button>();
    auto offer = art::Row(popup.footer, 10);
    art::Label(offer, "Free while you hold").Ink(art::kMuted);
    menu.txtGoldPrice = Amount(offer, kGoldPicture, 32, art::kGold);
    art::Label(offer, "or more").Ink(art::kMuted).Margin({0, 0, 14, 0});
    menu.btnSwap = art::PrimaryButton(offer, "SWAP", "continue", icon::kSwap);
    // Keeps the whole row, so that the price, its words and the button can be shown or hidden as
    // one.
    menu.offer = offer;
}

}  // namespace scenes::career
