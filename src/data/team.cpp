/*
 * Turns a team's text into a record with a rated squad. `Load` reads the team's own cells, gathers
 * the player numbers, has a cricketer made for each and then rates the side. The roster has to be
 * read first, because the numbers are checked against it.
 */
#include "data/team.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/download_teams_data.h"

namespace {

/// From the rows like "BattingOrder,101,102,103".
std::vector<int> ReadSquad(const TextAsset& teamText) {
    std::vector<int> ids;
    for (const TextRow& row : teamText.Rows()) {
        if (row.Cell(0) != "BattingOrder") continue;
        // Cell 0 is the label, so the players start at cell 1. Several such rows add up to one
        // squad.
        for (size_t cell = 1; cell < row.cells.size(); ++cell) {
            const int id = row.Int(cell);
            if (!DownloadTeamsData::HasPlayer(id)) row.Fail(fmt::format("the roster has no player {}", id));
            ids.push_back(id);
        }
    }
    if (std::ssize(ids) < TeamInfo::kPlayersInSide)
        throw DataError(fmt::format("{}: lists only {} players", teamText.name, ids.size()));
    return ids;
}

}  // namespace

std::shared_ptr<TeamInfo> Team::ReadRecord() const {
    auto record = std::make_shared<TeamInfo>();
    // "Name,Tigers,id,7,keeper,105,cost,450"
    for (const TextRow& row : teamDataFile.Rows()) {
        if (row.Cell(0) != "Name") continue;
        record->name = row.Trimmed(1);
        record->ID = row.Int(3);
        record->keeperID = row.Int(5);
        record->cost = row.Int(7);
    }
    return record;
}

void Team::Load(bool dontLoadPlayerData) {
    info = ReadRecord();
    if (!dontLoadPlayerData) LoadPlayerIDs(ReadSquad(teamDataFile));
    // The record is new and its squad empty, so loading twice does not double the players.
    for (int id : *cricketersID_) info->cricketers.push_back(DownloadTeamsData::MakeCricketer(id));
    // Also the length check for a squad given through `LoadPlayerIDs`: it throws when there are
    // fewer than eleven.
    info->CalculateOverall();
}

void Team::LoadPlayerIDs(std::shared_ptr<const std::vector<int>> ids) {
    cricketersID_ = std::move(ids);
}

void Team::LoadPlayerIDs(std::vector<int> ids) {
    cricketersID_ = std::make_shared<std::vector<int>>(std::move(ids));
}

std::shared_ptr<Cricketer> Team::GetPlayer(int indexInTeam) const {
    return info->cricketers.at(indexInTeam);
}

std::shared_ptr<Cricketer> Team::GetPlayerFromID(int playerID) const {
    const auto found = std::ranges::find(info->cricketers, playerID, &Cricketer::id);
    return found == info->cricketers.end() ? nullptr : *found;
}

void Team::SortPlayers() {
    // Stable, so players with equal ratings keep the order they had.
    std::ranges::stable_sort(info->cricketers, std::greater{}, &Cricketer::GetBattingOvr);
}
