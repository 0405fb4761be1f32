/*
 * Answers questions about roster cards: rating, role, country, filter tests and lookups by player
 * number. GetDCricketersByAttributes walks the table held by `Data::Cricketer()` and puts each row
 * through DoesHaveAttribute, filter by filter, until one fails; BuildList turns match cricketers
 * back into cards through GetByIndex. The pointers handed out lead into that one table, so callers
 * must not delete them.
 */
#include "data/d_cricketer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/cricketer.h"
#include "data/data.h"
#include "engine/base/strings.h"

namespace {

/// A player whose two ratings are this close is an all-rounder.
constexpr int kAllRounderGap = 5;

// In the order of `eNationality`: a value serves as an index here and a position is cast back to a
// value, so a new country must take the same place in both and raise `kNationalityCount`.
constexpr std::array<std::string_view, DCricketer::kNationalityCount> kNationalityNames{
    "India",    "Australia",   "SouthAfrica", "England",  "WestIndies", "NewZealand",
    "SriLanka", "Pakistan",    "Bangladesh",  "Zimbabwe", "Ireland",    "Scotland",
    "UAE",      "Afghanistan", "Netherlands", "Nepal"};

bool IsFrom(const DCricketer& card, std::string_view country) {
    // "All" passes in any case and must be tested first, since ParseNationality would not find it.
    if (engine::ToLower(country) == "all") return true;
    const auto nationality = ParseNationality(country);
    if (!nationality) throw std::invalid_argument(fmt::format("Unknown country \"{}\"", country));
    return card.Nationality == *nationality;
}

}  // namespace

std::string ToString(DCricketer::eNationality nationality) {
    return std::string(kNationalityNames.at(static_cast<size_t>(nationality)));
}

std::optional<DCricketer::eNationality> ParseNationality(std::string_view country) {
    const auto found = std::ranges::find(kNationalityNames, engine::ReplaceAll(country, " ", ""));
    if (found == kNationalityNames.end()) return std::nullopt;
    return static_cast<DCricketer::eNationality>(found - kNationalityNames.begin());
}

std::string FlagPicture(DCricketer::eNationality nationality) {
    return "pictures/flags/" + engine::ToLower(ToString(nationality)) + ".svg";
}

int DCricketer::GetOvr() const {
    return std::max(BatOverall, BowlOverall);
}

bool DCricketer::IsBatter() const {
    return BatOverall > BowlOverall + kAllRounderGap;
}

bool DCricketer::IsBowler() const {
    return BowlOverall > BatOverall + kAllRounderGap;
}

std::string DCricketer::ToString() const {
    return fmt::format("{} // {} // {}", FullName(), BatOverall, BowlOverall);
}

bool DCricketer::DoesHaveAttribute(eAttribute attribute, int value, std::string_view valueString,
                                   const std::vector<int>& valueObject) const {
    switch (attribute) {
        case eAttribute::OverallGreaterEqual: return GetOvr() >= value;
        case eAttribute::OverallLess: return GetOvr() < value;
        case eAttribute::Keeper: return isKeeper;
        // Lets all-rounders through: with 80 and 75 neither rating leads by more than 5, so the
        // card passes both Batter and Bowler. With 80 and 74 it passes Batter alone.
        case eAttribute::Batter: return !IsBowler();
        case eAttribute::Bowler: return !IsBatter();
        case eAttribute::Country: return IsFrom(*this, valueString);
        // An empty list lets every card through.
        case eAttribute::NotDuplicate: return std::ranges::find(valueObject, index) == valueObject.end();
    }
    return false;
}

const DCricketer* DCricketer::GetByIndex(int id) {
    // The table checks on loading that every row's number is its position.
    const auto& roster = Data::Cricketer();
    // Numbers count from 1 and rows from 0, so player 1 is Item(0).
    return id >= 1 && id <= roster.Length() ? &roster.Item(id - 1) : nullptr;
}

std::vector<const DCricketer*> DCricketer::GetDCricketersByAttributes(
    const std::vector<AttributeStruct>& atts) {
    std::vector<const DCricketer*> passed;
    for (const DCricketer& card : Data::Cricketer()) {
        const auto passes = [&](const AttributeStruct& filter) {
            return card.DoesHaveAttribute(filter.attribute, filter.value, filter.valueString,
                                          filter.valueObject);
        };
        if (std::ranges::all_of(atts, passes)) passed.push_back(&card);
    }
    return passed;
}

std::vector<const DCricketer*> DCricketer::BuildList(const std::vector<std::shared_ptr<Cricketer>>& list) {
    std::vector<const DCricketer*> cards;
    // A null entry or an unknown number gives a null card, so the result keeps the length and
    // positions of `list`.
    for (const auto& cricketer : list) cards.push_back(cricketer ? GetByIndex(cricketer->id) : nullptr);
    return cards;
}
