#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AttributeStruct;
struct Cricketer;

/// A player as the card career sees him: a row of the roster table. Rows never change and last as long as the
/// program, so they are passed as plain pointers; only their numbers are ever saved.
struct DCricketer {
    enum class eBatType { R, L };
    enum class eBowlHand { R, L };
    enum class eNationality {
        India,
        Australia,
        SouthAfrica,
        England,
        WestIndies,
        NewZealand,
        SriLanka,
        Pakistan,
        Bangladesh,
        Zimbabwe,
        Ireland,
        Scotland,
        UAE,
        Afghanistan,
        Netherlands,
        Nepal
    };
    enum class eAttribute { OverallGreaterEqual, OverallLess, Keeper, Batter, Bowler, Country, NotDuplicate };

    static constexpr int kNationalityCount = 16;

    /// Both names without blanks; namesakes share one.
    std::string id;
    std::string Firstname;
    std::string Lastname;
    /// The player number.
    int index = 0;
    eBatType BatType = eBatType::R;
    int BatOverall = 0;
    eBowlHand BowlHand = eBowlHand::R;
    /// The name of a `BowlerType` member.
    std::string bowlType;
    /// In km/h.
    int BowlSpeed = 0;
    int BowlOverall = 0;
    int ShirtNo = 0;
    eNationality Nationality = eNationality::India;
    /// 1 when he goes by his last name.
    int PreferredName = 0;
    bool isKeeper = false;
    /// His card has the legendary face whatever his rating.
    bool overrideLegendary = false;

    int GetBattingOvr() const { return BatOverall; }
    int GetBowlingOvr() const { return BowlOverall; }
    int GetOvr() const;
    /// A specialist; an all-rounder is neither.
    bool IsBatter() const;
    bool IsBowler() const;
    const std::string& PrefName() const { return PreferredName == 1 ? Lastname : Firstname; }
    std::string FullName() const { return Firstname + " " + Lastname; }
    std::string ToString() const;

    /// Throws `std::invalid_argument` for a country that is neither "All" nor a nationality.
    bool DoesHaveAttribute(eAttribute attribute, int value = 0, std::string_view valueString = "",
                           const std::vector<int>& valueObject = {}) const;

    /// Null when no player has that number.
    static const DCricketer* GetByIndex(int id);
    /// The rows that pass every filter, in table order.
    static std::vector<const DCricketer*> GetDCricketersByAttributes(
        const std::vector<AttributeStruct>& atts);
    /// `GetByIndex` of each.
    static std::vector<const DCricketer*> BuildList(const std::vector<std::shared_ptr<Cricketer>>& list);
};

/// One roster filter. Each kind reads only the value that concerns it.
struct AttributeStruct {
    DCricketer::eAttribute attribute = DCricketer::eAttribute::OverallGreaterEqual;
    /// The rating to compare with.
    int value = 0;
    /// The country.
    std::string valueString{};
    /// The player numbers to leave out.
    std::vector<int> valueObject{};
};

/// The member's name, such as "WestIndies".
std::string ToString(DCricketer::eNationality nationality);
/// Blanks are ignored and case counts, so both "West Indies" and "WestIndies" are found.
std::optional<DCricketer::eNationality> ParseNationality(std::string_view country);
/// The asset name of the country's flag, which is 3 wide to 2 high.
std::string FlagPicture(DCricketer::eNationality nationality);
