/*
 * Builds the parts the career screens share: cricketer cards, grids of them, team strips, a faint
 * crest, and small rows and labels. A card is laid out in the units of its 200 by 280 picture and
 * multiplied by one scale, so the same plan serves a small line-up card and a large reward. The
 * builders return the node a caller needs to fill, with the component's references already set.
 */
#include "scenes/career/pieces.h"

#include "data/team_info.h"

namespace scenes::career {
namespace {

using art::Node;
using engine::Color;
using engine::Object;

/// Places things on a card by the measures of its picture, which is 200 by 280.
struct CardPlan {
    Object& card;
    // The card's width divided by 200, so a card 220 wide has a scale of 1.1.
    float scale;

    template <class T>
    Node<T> Put(Node<T> part, float x, float y, float width, float height) const {
        // Positions run right and down from the card's top left corner. At a scale of 1.1 the
        // portrait at 63, 41 with a size of 130 lands at 69.3, 45.1 with a size of 143.
        return part.Floating(engine::kTopLeft)
            .Margin({x * scale, y * scale, 0, 0})
            .Size(width * scale, height * scale);
    }

    Node<engine::Text> Words(std::string text, float size, float x, float y, float width) const {
        // The font size is scaled here, but the box is passed in picture units because Put scales
        // it. Scaling both here would enlarge the box twice.
        return Put(art::Heading(card, std::move(text), size * scale), x, y, width, size * 1.1f)
            .Ink(engine::kBlack)
            .Centered();
    }
};

CardPortrait& AddPortrait(const CardPlan& plan) {
    auto portrait = plan.Put(art::Box(plan.card, "portrait"), 63, 41, 130, 130).With<CardPortrait>();
    const auto layer = [&](const std::string& name) {
        return art::Picture(portrait, "pictures/cards/portrait_" + name + ".svg");
    };
    // The order of these calls is the drawing order: the collar must cover the neck end of the
    // head, and the cap goes over everything.
    portrait->shirt = layer("shirt");
    portrait->head = layer("head");
    portrait->collar = layer("collar");
    portrait->headgear = layer("cap");
    return *portrait;
}

void AddCardFace(UI_CampaignCricketerCard& card, float scale) {
    // Starts hidden, so a new card shows just its cover until it is given a player.
    auto face = art::Picture(card.Self(), "").Named("face").Hidden();
    card.face = face;
    card.imgBackground = face;

    const CardPlan plan{face, scale};
    card.portrait = AddPortrait(plan);
    // 13 on the left plus a width of 174 leaves 13 on the right, so the name is centred on the 200
    // wide picture.
    card.txtName = plan.Words("", 27, 13, 174, 174);
    card.txtOverall = plan.Words("", 62, 12, 14, 62);
    card.txtRole = plan.Words("", 25, 12, 74, 62);
    // Its middle is at 22 + 21 = 43, the same as that of the overall and role above it (12 + 31).
    card.imgFlag = plan.Put(art::Picture(face, ""), 22, 106, 42, 28).Round(3 * scale);
    card.txtOvrBat = plan.Words("", 38, 12, 211, 42);
    // This word is fixed, so no field keeps it; the figure beside it is the part that changes.
    plan.Words("BAT", 21, 52, 222, 42).Opacity(0.7f);
    card.txtOvrBowl = plan.Words("", 38, 104, 211, 42);
    plan.Words("BOWL", 21, 144, 222, 44).Opacity(0.7f);
}

}  // namespace

Node<UI_CampaignCricketerCard> CricketerCard(Object& parent, std::string name, float width,
                                             std::string cover) {
    const float scale = width / 200;
    auto card = art::Box(parent, std::move(name))
                    .Size(width, width * kCardHeightPerWidth)
                    .With<UI_CampaignCricketerCard>();
    AddCardFace(*card, scale);
    // Drawn over the face, which it hides when both are visible.
    card->imgCover = art::Picture(card, std::move(cover)).Named("cover");

    // The marker must stay legible on the smallest cards, so it shrinks less than they do.
    const float marker = 16 + 20 * scale;
    // A card 102 wide gets a marker of about 26 and one 220 wide gets 38, so the smaller card has
    // 46% of the width but 69% of the marker.
    auto tokens =
        art::Heading(card, "", marker * 0.82f).Ink(art::kNight).Centered().Tint(art::kPaper).Hidden();
    // The negative margins let the marker hang over the corner, 6 above the card and 4 past its
    // right edge.
    tokens.Floating(engine::kTopRight).Size(marker * 1.75f, marker).Margin({0, -6, -4, 0}).Round(marker);
    tokens.Outline(art::kNight, 2);
    card->txtRequired = tokens;
    card->imgRequired = tokens.Plate();
    card->tokenFlagColors = {art::kAccent, art::kGold, art::kPaper};
    return card;
}

Node<UI_CampaignSquadOverview> SquadCards(Object& parent, int columns, float cardWidth, float gap) {
    auto grid = art::Grid(parent, columns, gap).Named("eleven").Fit().With<UI_CampaignSquadOverview>();
    // The number of cards comes from the size of a side, not from `columns`, which just sets where
    // the rows break.
    for (int i = 0; i < TeamInfo::kPlayersInSide; ++i)
        CricketerCard(grid, "player_" + std::to_string(i), cardWidth);
    // The grid is its own card parent, so anything else added to it would sit among the players'
    // cards.
    grid->cardParent = grid;
    return grid;
}

Node<> TokenCards(Object& parent, int columns, float cardWidth, float gap) {
    auto grid = art::Grid(parent, columns, gap).Named("tokens").Fit();
    for (int i = 0; i < QN::Squad::kMostTokenHolders; ++i)
        CricketerCard(grid, "token_" + std::to_string(i), cardWidth, kEmptySlot);
    return grid;
}

Node<UI_TeamInfo> TeamStrip(Object& parent) {
    auto strip = art::Row(parent, 14).Named("team").Height(60).With<UI_TeamInfo>();
    strip->logo = art::Picture(strip, "", 60);
    strip->txtName = art::Heading(strip, "", 38);
    strip->stars = art::Stars(strip, 0, 5, 22).All<engine::Image>();
    // Keeps the logo, name and stars on the left and pushes the ratings to the right end.
    art::Spacer(strip);
    strip->ovrBat = art::Heading(strip, "", 28).Ink(art::kMuted);
    strip->ovrBowl = art::Heading(strip, "", 28).Ink(art::kMuted).Margin({8, 0});
    strip->overall = art::Rating(strip, "", 40);
    return strip;
}

Node<UI_TeamInfo> Watermark(Object& panel) {
    // Fills the panel and clips, so the crest, 230 * 1.5 = 345 high, is cut at the panel's edges.
    auto window = art::Box(panel, "watermark").Floating(engine::kMiddle).Fill().Clipped();
    auto crest = art::Picture(window, "", 230).Opacity(0.08f).With<UI_TeamInfo>();
    crest.Self().SetLocalScale(engine::Vec3{1.5f});
    crest->logo = crest.Plate();
    // Moves the crest behind the panel's other children, which lets this be called after the panel
    // has been filled, as AddHome does.
    window.Self().SetSiblingIndex(0);
    return crest;
}

// Returns the figure inside the row. MatchTile reaches the row as the figure's parent, and a
// margin chained by a caller lands on the figure, not on the pair.
Node<engine::Text> Amount(Object& parent, std::string picture, float size, Color ink) {
    auto pair = art::Row(parent, size / 5).Named("amount").Fit();
    art::Picture(pair, std::move(picture), size);
    return art::Heading(pair, "", size).Ink(ink);
}

Node<engine::Image> OfferFace(Object& parent, std::string name, Color color) {
    auto face = art::Shape(parent, color).Named(std::move(name));
    face.Gradient(color, engine::Mix(color, art::kPanel, 0.82f))
        .Round(art::kRadius + 4)
        .Outline(art::kLine, 1);
    // These are defaults: callers such as TileState chain another `Pad` to replace the 16.
    return face.AsColumn().Gap(art::kSmallGap).Pad(16);
}

// A label dressed as a button; the tile around it is what takes the press.
Node<engine::Text> CallToAction(Object& parent, std::string text) {
    auto label = art::Heading(parent, std::move(text), 30).Centered().Height(50).Margin({6, 0});
    return label.Tint(art::kAccent).Ink(art::kNight).Round(6).Slant(art::kSlant);
}

Node<> CentredRow(Object& parent, float gap) {
    return art::Row(parent, gap).Justify(engine::Align::Center);
}

}  // namespace scenes::career
