/*
 * Builds the career's free-agent shop, pack opening, gold shop, ticket shop and gold popup. Each
 * public builder creates its menu component first, then lays out the nodes and stores references
 * to them in that menu's fields, which is how the menu reaches texts and buttons that are built
 * empty. No price is worked out and nothing is bought here. The two pack shops share their offers
 * and their celebration, while the free-agent screen carries its confirmation panel inside itself.
 */
#include "career/menus/gold_and_ticket_shops.h"
#include "career/menus/menu_free_agents.h"
#include "career/menus/menu_token_pack_open.h"
#include "engine/base/strings.h"
#include "scenes/career/effects.h"
#include "scenes/career/pieces.h"
#include "scenes/career/screens.h"

namespace scenes::career {
namespace {

using art::Node;
using engine::Color;
using engine::Object;
using QN::eFreeAgentPack;
namespace icon = art::icon;

constexpr int kShopSlots = 6;
constexpr int kCardsInPack = 3;

/// Each face as often as it should come up: the cheap packs most.
std::vector<QN::PlayerPackSprite> PackFaces() {
    // A weight becomes that many copies in the list, 5 + 3 + 2 + 1 + 1 = 12 entries, so an even
    // pick lands on Bronze 5 times in 12 and on Legendary once in 12.
    constexpr std::pair<eFreeAgentPack, int> kWeights[] = {{eFreeAgentPack::Bronze, 5},
                                                           {eFreeAgentPack::Silver, 3},
                                                           {eFreeAgentPack::Gold, 2},
                                                           {eFreeAgentPack::Allstar, 1},
                                                           {eFreeAgentPack::Legendary, 1}};
    std::vector<QN::PlayerPackSprite> faces;
    // The picture's file name is the tier's name in lower case, so renaming a tier means renaming
    // its picture too.
    for (const auto& [tier, weight] : kWeights)
        faces.insert(faces.end(), weight,
                     {tier, "pictures/packs/" + engine::ToLower(ToString(tier)) + ".svg"});
    return faces;
}

// The whole slot is the button. The price tag and the sold tag are both 48 high, so showing one in
// place of the other leaves the slot's height as it was.
Node<QN::UI_FreeAgentPackButton> PackSlot(Object& shelf, int index) {
    auto slot =
        OfferFace(shelf, "pack_" + std::to_string(index), art::kRaised).With<QN::UI_FreeAgentPackButton>();
    slot.Width(engine::kFill).Height(engine::kFit).Pad({12, 18}).Gap(12);
    // The height follows from the width at 2 to 3, so a slot 200 wide shows a pack 300 high, the
    // same shape as in the confirmation panel.
    slot->imgPack = art::Picture(slot, "").Aspect(2.f / 3).Height(engine::kAuto);
    slot->txtName = art::Heading(slot, "", 36).Centered();
    auto price = CentredRow(slot).Height(48).Tint(art::kNight.WithAlpha(0.7f)).Round(24);
    slot->txtPrice = Amount(price, kGoldPicture, 32, art::kGold);
    // The tag is the whole rounded row, not the figure in it, so the background and the coin go
    // with it.
    slot->priceTag = price;
    slot->soldTag = art::Heading(slot, "OPENED", 32).Centered().Height(48).Ink(art::kMuted);
    return slot;
}

// Adds the panel that asks before a pack is bought. It belongs to the screen and is no menu of its
// own, so its back button is a plain one kept in btnClosePanel, apart from the one that leaves the
// screen.
void AddConfirmPanel(Object& screen, QN::Menu_FreeAgents& menu) {
    auto scrim =
        art::Shape(screen, art::kNight.WithAlpha(0.8f)).Named("confirm").Floating(engine::kMiddle).Fill();
    const art::Popup confirm = PanelIn(scrim, "", 1000);
    // PanelIn brings no scrim, so the panel is built inside this one, and showing or hiding the
    // scrim takes the panel with it.
    menu.panel_Confirm = scrim;
    menu.txtPackHeading = confirm.title;
    menu.btnClosePanel = confirm.AddBack();

    auto contents = CentredRow(confirm.body, 14).Margin({0, 6});
    menu.imgCardPack = art::Picture(contents, "").Size(200, 300);
    art::Icon(contents, icon::kNext, 36, art::kMuted).Margin({8, 0});
    for (int i = 0; i < kCardsInPack; ++i)
        menu.chanceCards.push_back(CricketerCard(contents, "chance_" + std::to_string(i), 204));

    menu.txtPackDescription = art::Paragraph(confirm.footer, "", 20).Fill();
    auto buy = art::PrimaryButton(confirm.footer, "BUY");
    menu.btnBuyPack = buy;
    menu.txtPackPriceGold = Amount(buy, kGoldPicture, 36, art::kNight);
}

// One offer on a shop's shelf. Button may be any component with the fields set below, which is how
// the gold and ticket shops share it. The picture is a bare file name: "gold_1" becomes
// "pictures/career/gold_1.svg".
template <class Button>
Node<Button> ShopOffer(Object& shelf, std::string name, std::string title, const std::string& picture,
                       uint32_t color) {
    auto offer = OfferFace(shelf, std::move(name), Color::Hex(color)).Fill().With<Button>();
    art::Heading(offer, std::move(title), 30).Centered();
    art::Picture(offer, "pictures/career/" + picture + ".svg");
    offer->txtGoldAmount = art::Heading(offer, "", 60).Centered();
    offer->txtWhenHow = CallToAction(offer, "");
    // A countdown must stay legible, so only its label shows that the pack is not ready.
    offer->dimsWhenDisabled = false;
    offer->readyLook = {art::kAccent, art::kNight};
    offer->waitingLook = {art::kNight, art::kInk};
    return offer;
}

// Puts a gold price inside the offer's call to action. It needs an offer from ShopOffer, since it
// reads txtWhenHow, and it moves those words to the left to free the right end for the price.
Node<QN::UI_TicketBuyButton> Priced(Node<QN::UI_TicketBuyButton> offer) {
    auto& label = offer->txtWhenHow->Self();
    art::Node(*offer->txtWhenHow).Aligned(engine::Align::Start).Pad({28, 0});
    offer->txtGoldPrice = Amount(art::Box(label).At(engine::kMiddleRight), kGoldPicture, 30, art::kNight);
    return offer;
}

/// Covers the shelf while a purchase is celebrated.
void AddPurchaseCelebration(Object& shelf, QN::PackShop& shop, const char* picture, Color glow) {
    auto cover = art::Shape(shelf, art::kNight).Floating(engine::kMiddle).Fill().With<Celebration>();
    // The sunburst is 640 across but the shelf only 350 high, so the cover is clipped. Blocking
    // keeps presses from reaching the offers underneath.
    cover.Round(art::kRadius + 4).Blocking().Clipped().Hidden();
    Sunburst(cover, 640, glow.WithAlpha(0.6f));
    auto received = Amount(art::Box(cover).At(engine::kMiddle), picture, 130);
    // Amount returns the figure, whose parent is the pair of picture and figure. One parent
    // further up is the box in the middle, so the hero moves both together.
    cover->hero = received.Shadowed().Self().Parent()->Parent();
    cover->picture = picture;
    cover->pieces = 26;
    shop.animCelebrate = cover;
    shop.txtReceived = received;
}

}  // namespace

void AddFreeAgents(Object& menus) {
    const Screen<QN::Menu_FreeAgents> page(menus, "FreeAgents", "FREE AGENTS");
    QN::Menu_FreeAgents& menu = *page.menu;
    page.AddMenuBack();
    menu.sprPacks = PackFaces();

    auto shelf = art::Row(page.body, 12).Fill();
    for (int i = 0; i < kShopSlots; ++i) menu.packs.push_back(PackSlot(shelf, i));
    art::Label(page.footer, "Tap a pack to see who is inside before you buy.").Ink(art::kMuted).Fill();
    menu.btnRefresh = art::SecondaryButton(page.footer, "NEW PACKS", "refresh", icon::kVideo);
    // The panel goes on the page's root and not its body, so that it can cover the title bar and
    // the footer as well.
    AddConfirmPanel(page.root, menu);
}

// Lays two layers in one popup: a stage with the light, the confetti and the closed pack, and
// after it a page with the cards and buttons. The burst and the menu refer to the same pack
// picture.
void AddPackOpening(Object& menus) {
    constexpr float kCardWidth = 250, kCardGap = 36;
    auto menu = StagePopup<QN::Menu_TokenPackOpen>(menus, "TokenPackOpen");
    // The pack makes its own entrance.
    menu->distanceOfTravel = menu->travelBaseTime = menu->travelAdditionalTimePerObject = 0;

    auto burst = art::Box(menu, "stage").With<PackBurst>();
    burst->light = Sunburst(burst, 720, art::kGold.WithAlpha(0.5f)).Frame();
    burst->confetti = art::Box(burst).With<Celebration>();
    burst->confetti->pieces = 80;
    burst->confetti->reach = 680;
    auto pack = art::Picture(burst, "").Size(280, 420);
    burst->pack = pack;
    menu->imgPack = pack;
    menu->gachaAnimation = burst;

    const art::Page page(art::Box(menu), "YOUR PACK");
    menu->backButton = page.AddBack<QN::UIBackButton>();
    auto panel = art::Column(page.body, 30).Fill().Justify(engine::Align::Center);
    auto cards = CentredRow(panel, kCardGap);
    // The three lists run in step: entry i of cards, goldPrompts and txtGoldPrices belongs to the
    // same card. The prompt and its price are one counter, stored twice.
    for (int i = 0; i < kCardsInPack; ++i) {
        auto card = CricketerCard(cards, "card_" + std::to_string(i), kCardWidth);
        auto prompt = art::Counter(card, kGoldPicture, "").Floating(engine::kBottom).Margin({0, -14});
        menu->cards.push_back(card);
        menu->goldPrompts.push_back(prompt.Tint(art::kNight).Outline(art::kGold, 2));
        menu->txtGoldPrices.push_back(prompt);
    }
    menu->txtHint = art::Heading(panel, "", 40).Centered().Shadowed();
    menu->panelChoose = panel;
    // The distance from one card's centre to the next, 250 + 36 = 286. It must match the row
    // above, which uses the same two constants.
    menu->cardSpacing = kCardWidth + kCardGap;

    page.footer.Height(72);
    menu->btnSquad = art::SecondaryButton(page.footer, "MY SQUAD", "squad", icon::kTeam);
    menu->btnContinue = page.Main("CONTINUE");
}

void AddGoldShop(Object& menus) {
    const PanelPopup<QN::Menu_Packs> popup(menus, "Packs", "GOLD PACKS", 900);
    popup.AddMenuBack();
    auto shelf = art::Row(popup.body).Height(350);
    popup.menu->btnPackAds =
        ShopOffer<UI_GoldPackButton>(shelf, "gold_advert", "ADVERT PACK", "gold_1", 0x12876A);
    popup.menu->btnPackFree =
        ShopOffer<UI_GoldPackButton>(shelf, "gold_free", "FREE PACK", "gold_2", 0x1D5BD8);
    popup.menu->btnPackPremium =
        ShopOffer<UI_GoldPackButton>(shelf, "gold_premium", "PREMIUM PACK", "gold_3", 0x6C3BD1);
    // Comes after the offers, because the cover has to lie over them.
    AddPurchaseCelebration(shelf, *popup.menu, kGoldPicture, art::kGold);
    art::Label(popup.footer, "Each pack comes back after a while.").Ink(art::kMuted).Fill().Centered();
}

// Laid out like the gold shop, but the cheap and premium passes also cost gold and so go through
// Priced. The advert pass does not, and its txtGoldPrice stays unset here.
void AddTicketShop(Object& menus) {
    using Button = QN::UI_TicketBuyButton;
    const PanelPopup<QN::Menu_BuyTickets> popup(menus, "BuyTickets", "MATCH TICKETS", 900);
    popup.AddMenuBack();
    auto shelf = art::Row(popup.body).Height(350);
    popup.menu->btnPackAds = ShopOffer<Button>(shelf, "tickets_advert", "DAY PASS", "tickets_1", 0x12876A);
    popup.menu->btnPackCheap =
        Priced(ShopOffer<Button>(shelf, "tickets_cheap", "TOUR PASS", "tickets_2", 0x1D5BD8));
    popup.menu->btnPackPremium =
        Priced(ShopOffer<Button>(shelf, "tickets_premium", "SEASON PASS", "tickets_3", 0x6C3BD1));
    AddPurchaseCelebration(shelf, *popup.menu, kTicketPicture, art::kSky);

    popup.footer.Justify(engine::Align::Center);
    art::Label(popup.footer, "Next free ticket").Ink(art::kMuted);
    // The fixed width keeps the centred label beside it from shifting as the time changes.
    popup.menu->txtNextFreeTicket = art::Heading(popup.footer, "", 32).Width(70);
}

void AddEnergyExchange(Object& menus) {
    const PanelPopup<QN::Menu_EnergyExchange> popup(menus, "EnergyExchange", "GOLD", 420);
    popup.AddMenuBack();
    popup.menu->txtGoldAmount = Amount(popup.body, kGoldPicture, 72, art::kGold);
}

}  // namespace scenes::career
