/*
 * Picks the face of a cricketer's card from the rating, or the legend face whatever the rating.
 */
#include "career/cards.h"

#include "data/data.h"

const std::string& CardsObject::GetCard(int overall, bool legendary) const {
    if (legendary) return spLegend;
    const auto& tiers = Data::PlayerCardType();
    // The tests run from the highest tier down, and a rating equal to a threshold does not pass
    // its test.
    if (overall > tiers.Allstar().threshold) return spAllstar;
    if (overall > tiers.GoldRare().threshold) return spGoldRare;
    if (overall > tiers.Gold().threshold) return spGold;
    if (overall > tiers.SilverRare().threshold) return spSilverRare;
    if (overall > tiers.Silver().threshold) return spSilver;
    if (overall > tiers.BronzeRare().threshold) return spBronzeRare;
    return spBronze;
}
