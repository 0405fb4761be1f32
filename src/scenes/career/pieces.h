#pragma once

#include "art/ui/kit.h"
#include "career/widgets/cricketer_card.h"
#include "career/widgets/team_cards.h"

/// What several of the career's screens are made of.
namespace scenes::career {

inline constexpr char kGoldPicture[] = "pictures/gold.svg";
inline constexpr char kTicketPicture[] = "pictures/ticket.svg";
inline constexpr char kCardBack[] = "pictures/cards/back.svg";
inline constexpr char kEmptySlot[] = "pictures/cards/slot.svg";
inline constexpr float kCardHeightPerWidth = 1.4f;

art::Node<UI_CampaignCricketerCard> CricketerCard(engine::Object& parent, std::string name, float width,
                                                  std::string cover = kCardBack);
/// Eleven cards, named "player_0" and so on.
art::Node<UI_CampaignSquadOverview> SquadCards(engine::Object& parent, int columns, float cardWidth,
                                               float gap);
/// Named "token_0" and so on; an unused one shows an empty slot.
art::Node<> TokenCards(engine::Object& parent, int columns, float cardWidth, float gap);

/// Crest, name, stars and ratings in one line.
art::Node<UI_TeamInfo> TeamStrip(engine::Object& parent);
/// The crest, large and faint, behind what a panel holds.
art::Node<UI_TeamInfo> Watermark(engine::Object& panel);

/// A figure after its picture. The node is the figure; its parent is the pair.
art::Node<engine::Text> Amount(engine::Object& parent, std::string picture, float size,
                               engine::Color ink = art::kInk);
/// A tall button in a colour, laid out as a column.
art::Node<engine::Image> OfferFace(engine::Object& parent, std::string name, engine::Color color);
/// A button-like label at the foot of an offer.
art::Node<engine::Text> CallToAction(engine::Object& parent, std::string text);
/// A row whose children gather in the middle.
art::Node<> CentredRow(engine::Object& parent, float gap = art::kGap);

}  // namespace scenes::career
