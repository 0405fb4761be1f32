/*
 * Turns the built-in CSV files into typed tables, each behind an accessor that reads its file on
 * the first call and returns the same table afterwards. ReadSheet hands the rows after the header
 * to a row reader, while the roster has its own loop that checks the numbering. Equipment rows
 * point into the stat, tier and manufacturer tables, which are therefore loaded on the way.
 */
#include "data/data.h"

#include <fmt/core.h>

#include "data/download_teams_data.h"
#include "data/roster_row.h"

namespace {

using DataTypes::Sheet;

template <class Row>
std::vector<Row> ReadSheet(std::string_view name, Row (*readRow)(const TextRow&)) {
    std::vector<Row> rows;
    for (const TextRow& row : TextAsset::Read(fmt::format("data/sheets/{}.csv", name)).RowsAfterHeader())
        rows.push_back(readRow(row));
    return rows;
}

// The result is never null but leads into `sheet`, which must outlive whoever keeps it. An unknown
// id fails on `referrer`, the row that named it.
template <class Row>
const Row* Lookup(const Sheet<Row>& sheet, const std::string& id, const TextRow& referrer) {
    const Row* row = sheet.Item(id);
    if (!row) referrer.Fail(fmt::format("unknown id \"{}\"", id));
    return row;
}

std::vector<DCricketer> ReadRoster() {
    std::vector<DCricketer> cards;
    for (const TextRow& row : TextAsset::Read(DownloadTeamsData::kRosterAsset).RowsAfterHeader()) {
        cards.push_back(ReadCard(row));
        // The card is already counted here, so the first must be number 1 and the second 2; a gap
        // or a duplicate fails. GetByIndex relies on this to turn a number into a position.
        if (cards.back().index != std::ssize(cards))
            row.Fail(fmt::format("expected player {}", cards.size()));
    }
    return cards;
}

DataTypes::CricketerStatType ReadStatType(const TextRow& row) {
    return {row.Trimmed(0)};
}

DataTypes::PlayerCardType ReadCardType(const TextRow& row) {
    return {row.Trimmed(0), row.Int(1), row.Int(2), row.Int(3)};
}

DataTypes::Manufacturer ReadManufacturer(const TextRow& row) {
    return {row.Trimmed(0), row.Trimmed(1), row.Trimmed(2), row.TextFrom(3)};
}

DataTypes::Equipment ReadEquipment(const TextRow& row) {
    std::vector<const DataTypes::CricketerStatType*> stats;
    for (const std::string& stat : row.Words(1))
        stats.push_back(Lookup(Data::CricketerStatType(), stat, row));
    return {
        .id = row.Trimmed(0),
        .stats = std::move(stats),
        .increase = row.Float(2),
        .baseRequired = Lookup(Data::PlayerCardType(), row.Trimmed(3), row),
        .maxAllowed = Lookup(Data::PlayerCardType(), row.Trimmed(4), row),
        .manufacturer = Lookup(Data::Manufacturer(), row.Trimmed(5), row),
        .name = row.Trimmed(6),
    };
}

// Takes eight cells in the field order of `Counts`, bronze to legendary, the reverse of the tier
// table. For a pack these are cells 2 to 9 and 11 to 18.
DataTypes::Pack::Counts ReadCounts(const TextRow& row, size_t first) {
    return {row.Int(first),     row.Int(first + 1), row.Int(first + 2), row.Int(first + 3),
            row.Int(first + 4), row.Int(first + 5), row.Int(first + 6), row.Int(first + 7)};
}

DataTypes::Pack ReadPack(const TextRow& row) {
    return {
        .id = row.Trimmed(0),
        .allowDuplicates = row.Flag(1),
        .players = ReadCounts(row, 2),
        .specificPlayers = row.Words(10),
        .equipment = ReadCounts(row, 11),
        .specificEquipment = row.Words(19),
        .credits = row.Int(20),
    };
}

}  // namespace

const Sheet<DCricketer>& Data::Cricketer() {
    // A read that throws leaves the static uninitialised, so the next call tries again.
    static const Sheet sheet(ReadRoster());
    return sheet;
}

const Sheet<DataTypes::CricketerStatType>& Data::CricketerStatType() {
    static const Sheet sheet(ReadSheet("stat_types", ReadStatType));
    return sheet;
}

const Sheet<DataTypes::Pack>& Data::Pack() {
    static const Sheet sheet(ReadSheet("packs", ReadPack));
    return sheet;
}

const DataTypes::SheetPlayerCardType& Data::PlayerCardType() {
    static const DataTypes::SheetPlayerCardType sheet(ReadSheet("card_types", ReadCardType));
    return sheet;
}

const Sheet<DataTypes::Equipment>& Data::Equipment() {
    // The row reader calls other accessors while this static is being initialised; none of them
    // may lead back here, as re-entry is undefined behaviour.
    static const Sheet sheet(ReadSheet("equipment", ReadEquipment));
    return sheet;
}

const Sheet<DataTypes::Manufacturer>& Data::Manufacturer() {
    static const Sheet sheet(ReadSheet("manufacturers", ReadManufacturer));
    return sheet;
}
