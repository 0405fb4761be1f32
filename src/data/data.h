#pragma once

#include <string>
#include <vector>

#include "data/d_cricketer.h"
#include "data/sheet.h"

namespace DataTypes {

struct CricketerStatType {
    std::string id;
};

/// A tier of cards and the overall ratings it spans, both ends included.
struct PlayerCardType {
    std::string id;
    int value = 0;
    int threshold = 0;
    int maxValue = 0;
};

struct Manufacturer {
    std::string id;
    std::string name;
    std::string pathToLogo;
    std::string description;
};

struct Equipment {
    std::string id;
    std::vector<const CricketerStatType*> stats;
    float increase = 0;
    const PlayerCardType* baseRequired = nullptr;
    const PlayerCardType* maxAllowed = nullptr;
    const Manufacturer* manufacturer = nullptr;
    std::string name;
};

struct Pack {
    /// How many of each tier.
    struct Counts {
        int bronze, bronzeRare, silver, silverRare, gold, goldRare, allstar, legendary;
    };

    std::string id;
    bool allowDuplicates = false;
    Counts players{};
    std::vector<std::string> specificPlayers;
    Counts equipment{};
    std::vector<std::string> specificEquipment;
    int credits = 0;
};

/// The tiers, best first.
class SheetPlayerCardType : public Sheet<PlayerCardType> {
public:
    using Sheet::Sheet;

    const PlayerCardType& Legendary() const { return Item(0); }
    const PlayerCardType& Allstar() const { return Item(1); }
    const PlayerCardType& GoldRare() const { return Item(2); }
    const PlayerCardType& Gold() const { return Item(3); }
    const PlayerCardType& SilverRare() const { return Item(4); }
    const PlayerCardType& Silver() const { return Item(5); }
    const PlayerCardType& BronzeRare() const { return Item(6); }
    const PlayerCardType& Bronze() const { return Item(7); }
};

}  // namespace DataTypes

/// The built-in tables. Each is read on first use, which throws `DataError` if its file is malformed.
class Data {
public:
    /// In player-number order.
    static const DataTypes::Sheet<DCricketer>& Cricketer();
    static const DataTypes::Sheet<DataTypes::CricketerStatType>& CricketerStatType();
    static const DataTypes::Sheet<DataTypes::Pack>& Pack();
    static const DataTypes::SheetPlayerCardType& PlayerCardType();
    static const DataTypes::Sheet<DataTypes::Equipment>& Equipment();
    static const DataTypes::Sheet<DataTypes::Manufacturer>& Manufacturer();
};
