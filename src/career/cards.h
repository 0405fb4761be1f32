/*
 * Describes a card by its kind and number, and names the pictures from which a cricketer's card
 * face is chosen.
 */
#pragma once

#include <string>

struct Card {
    enum class CardType { Cricketer, Equipment, Gold, Cash };

    /// A player number.
    int id = 0;
    CardType type = CardType::Cricketer;
};

/// The eight faces of a cricketer's card, as asset names.
struct CardsObject {
    std::string spLegend = "pictures/cards/legend.svg";
    std::string spAllstar = "pictures/cards/allstar.svg";
    std::string spGoldRare = "pictures/cards/gold_rare.svg";
    std::string spGold = "pictures/cards/gold.svg";
    std::string spSilverRare = "pictures/cards/silver_rare.svg";
    std::string spSilver = "pictures/cards/silver.svg";
    std::string spBronzeRare = "pictures/cards/bronze_rare.svg";
    std::string spBronze = "pictures/cards/bronze.svg";

    // The result refers to one of this object's own strings, so it must not be kept longer than
    // the object.
    const std::string& GetCard(int overall, bool legendary) const;
};
