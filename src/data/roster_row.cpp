/*
 * Turns one roster row into a player, in two forms. ReadCricketer reads the cells that a match
 * needs; ReadCard builds the career card on top of its result, adding the country check and the
 * card speed, keeper and legendary cells. Bad cells are reported as failures of the row.
 */
#include "data/roster_row.h"

#include <fmt/core.h>

#include <tuple>

#include "data/download_teams_data.h"
#include "engine/base/strings.h"

namespace {

enum Column {
    kNumber,
    kFirstName,
    kLastName,
    kRole,
    kBattingHand,
    kBatting,
    kBowlingStyle,
    kBowling,
    kShirt,
    kCountry,
    kPreferredName,
    kCardSpeed,
    kKeeper,
    kLegendary
};

/// Without a last name, the first cell holds the whole name.
std::pair<std::string, std::string> ReadNames(const TextRow& row) {
    const std::string& first = row.Cell(kFirstName);
    if (!row.Trimmed(kLastName).empty()) return {first, row.Cell(kLastName)};
    // Splits at the first blank, so "A B C" gives "A" and "B C"; a single word becomes the last
    // name.
    const size_t blank = first.find(' ');
    if (blank == std::string::npos) return {"", first};
    return {first.substr(0, blank), first.substr(blank + 1)};
}

}  // namespace

// The converters throw `std::invalid_argument` without knowing the row, so the handler around the
// whole body turns that into a failure of this row.
Cricketer ReadCricketer(const TextRow& row) try {
    const auto number = [&](Column column) { return DownloadTeamsData::ConvertString(row.Cell(column)); };
    Cricketer c;
    c.id = number(kNumber);
    std::tie(c.firstName, c.lastName) = ReadNames(row);
    c.kitNumber = number(kShirt);
    c.nationality = row.Cell(kCountry);
    c.preferredName = number(kPreferredName);
    // One rating fills all four skills, so the average gives it back: GetBattingOvr makes (80 + 80
    // + 80) / 3 = 80. Bowling works likewise with its two.
    c.bat_skillShotPower = c.bat_skillShotTiming = c.bat_skillComposure = c.bat_skillAggression =
        number(kBatting);
    c.bat_RightHanded = DownloadTeamsData::ConvertBatterHand(row.Cell(kBattingHand));
    c.bowl_Type = DownloadTeamsData::ConvertBowlerType(row.Cell(kBowlingStyle));
    c.bowl_Skill = c.bowl_Accuracy = number(kBowling);
    c.bowl_RightHanded = DownloadTeamsData::ConvertBowlerHand(row.Cell(kBowlingStyle));
    return c;
} catch (const std::invalid_argument& error) {
    row.Fail(error.what());
}

DCricketer ReadCard(const TextRow& row) {
    const Cricketer c = ReadCricketer(row);
    const auto nationality = ParseNationality(c.nationality);
    // ReadCricketer keeps the country as written; only the card requires a known one.
    if (!nationality) row.Fail(fmt::format("unknown country \"{}\"", c.nationality));
    // Designated initialisers must follow the order in which `DCricketer` declares its fields.
    return {
        .id = engine::ReplaceAll(c.FullName(), " ", ""),
        .Firstname = c.firstName,
        .Lastname = c.lastName,
        .index = c.id,
        .BatType = c.bat_RightHanded ? DCricketer::eBatType::R : DCricketer::eBatType::L,
        .BatOverall = c.GetBattingOvr(),
        .BowlHand = c.bowl_RightHanded ? DCricketer::eBowlHand::R : DCricketer::eBowlHand::L,
        .bowlType = ToString(c.bowl_Type),
        .BowlSpeed = row.Int(kCardSpeed),
        .BowlOverall = c.GetBowlingOvr(),
        .ShirtNo = c.kitNumber,
        .Nationality = *nationality,
        .PreferredName = c.preferredName,
        .isKeeper = row.Flag(kKeeper),
        .overrideLegendary = row.Flag(kLegendary),
    };
}
