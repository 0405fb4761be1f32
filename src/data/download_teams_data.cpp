/*
 * Keeps the roster as rows of cells and builds match cricketers from them on demand.
 * DownloadFromFile must run first, since HasPlayer is false for every number until there are rows.
 * MakeAllCricketers fills the cache that MakeCricketer and GetAllCricketers search, and
 * ReadCricketer calls back into the Convert functions to interpret single cells.
 */
#include "data/download_teams_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "data/roster_row.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"

namespace {

int DrawSpeedKph(BowlerType type) {
    switch (type) {
        case BowlerType::Fast: return engine::Random().Range(120, 150);
        case BowlerType::Medium: return engine::Random().Range(100, 135);
        default: return engine::Random().Range(80, 100);
    }
}

bool IsFrom(const Cricketer& cricketer, std::string_view country) {
    return country == "All" || cricketer.nationality == country;
}

/// The trimmed cell, which starts with its hand letter.
std::string_view HandCell(std::string_view cell) {
    const std::string_view trimmed = engine::Trim(cell);
    // Callers read the first letter or cut it off, which needs at least one character.
    if (trimmed.empty()) throw std::invalid_argument("a hand (R or L) is missing");
    return trimmed;
}

}  // namespace

void DownloadTeamsData::DownloadFromFile(const TextAsset& roster) {
    dataStrings = roster.RowsAfterHeader();
    if (!roster.text.empty()) hasDownloadedData = true;
}

std::shared_ptr<Cricketer> DownloadTeamsData::MakeCricketer(int id) {
    const auto cached = std::ranges::find(cricketers_, id, &Cricketer::id);
    if (cached != cricketers_.end()) return *cached;

    if (!HasPlayer(id)) throw std::out_of_range(fmt::format("The roster has no player {}", id));
    auto cricketer = std::make_shared<Cricketer>(ReadCricketer(dataStrings[id - 1]));
    // ReadCricketer leaves the speed at 0, so it is drawn here. The new cricketer is not cached by
    // this call.
    cricketer->bowl_Speed = DrawSpeedKph(cricketer->bowl_Type);
    return cricketer;
}

std::string DownloadTeamsData::NameOf(int id) {
    // Reads the row directly, so asking for a name draws no random speed.
    return HasPlayer(id) ? ReadCricketer(dataStrings[id - 1]).PrefName() : fmt::format("player {}", id);
}

const DownloadTeamsData::Cricketers& DownloadTeamsData::MakeAllCricketers(std::string_view country) {
    // Cleared first so that MakeCricketer finds no old entry and builds the players afresh, with
    // new speeds.
    cricketers_.clear();
    for (int id = 1; HasPlayer(id); ++id) {
        auto cricketer = MakeCricketer(id);
        if (IsFrom(*cricketer, country)) cricketers_.push_back(std::move(cricketer));
    }
    return cricketers_;
}

DownloadTeamsData::Cricketers DownloadTeamsData::GetAllCricketers(std::string_view country) {
    // Copies the list but not the cricketers, so a change to one of them shows in the cache as
    // well.
    Cricketers found = cricketers_;
    std::erase_if(found, [&](const auto& cricketer) { return !IsFrom(*cricketer, country); });
    return found;
}

int DownloadTeamsData::ConvertString(std::string_view s) {
    const std::string_view trimmed = engine::Trim(s);
    if (trimmed.empty()) return 0;
    if (const auto number = engine::ParseInt(trimmed)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", trimmed));
}

BowlerType DownloadTeamsData::ConvertBowlerType(std::string_view s) {
    // "Rfast" leaves "fast". The match is exact, so "RFast" and a lone "R" both end as medium
    // pace.
    const std::string_view style = HandCell(s).substr(1);
    if (style == "fast") return BowlerType::Fast;
    if (style == "off") return BowlerType::OffSpin;
    if (style == "leg") return BowlerType::LegSpin;
    return BowlerType::Medium;
}

bool DownloadTeamsData::ConvertBowlerHand(std::string_view s) {
    return HandCell(s).front() != 'L';
}
