/*
 * Lists, checks, writes and deletes the career files in the data folder. LoadAllCareerFiles has to
 * run before LoadLatestCareer, which goes through the list it left and returns the first career
 * that both parses and passes the checks on its campaign. SaveCareer and ReadSaved use no list but
 * derive the path from the career's name, and the fixed prefix of that path is what lets a later
 * listing find the file.
 */
#include "career/save_load.h"

#include <fmt/core.h>

#include <set>

#include "career/career.h"
#include "career/json_serialize_class.h"
#include "data/debug.h"
#include "data/master_list.h"
#include "engine/base/strings.h"
#include "platform/data_folder.h"

namespace QN {
namespace {

constexpr size_t kLongestFileName = 100;
constexpr int kMostTokens = 999;

/// The name comes from a file, so it must not be able to leave the folder.
platform::Path CareerFile(std::string name) {
    // The name "A/B" gives the file ZEZE_A_B.arx. Without the cast, bytes above 127 would be
    // negative where char is signed, and letters outside ASCII would turn into '_'.
    for (char& c : name) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ') c = '_';
    }
    return platform::DataFolder() / ("ZEZE_" + name.substr(0, kLongestFileName) + ".arx");
}

void Require(bool holds, std::string_view problem, int value) {
    if (!holds) throw std::invalid_argument(fmt::format("{} {}", problem, value));
}

void RequireKnownPlayer(int id) {
    Require(DCricketer::GetByIndex(id), "there is no player", id);
}

// Throws at the first thing that does not hold. The season is checked before it is used to count
// that season's matches.
void RequirePlayable(const Campaign& campaign, const CampaignData& table) {
    Require(MasterList::GetTeam(campaign.team) != nullptr, "there is no team", campaign.team);
    Require(campaign.season >= 0 && campaign.season < std::ssize(table.seasons), "there is no season",
            campaign.season);
    Require(campaign.seasonMatch >= 0 && campaign.seasonMatch < campaign.GetMatchesInSeason(campaign.season),
            "the season has no match", campaign.seasonMatch);

    const Squad& squad = campaign.squad;
    const int sideSize = static_cast<int>(squad.players.size());
    Require(sideSize >= TeamInfo::kPlayersInSide, "the side numbers only", sideSize);
    for (int id : squad.players) RequireKnownPlayer(id);
    for (int id : squad.bench) RequireKnownPlayer(id);

    std::set<int> holders;
    for (const auto& [player, held] : squad.playerTokens) {
        RequireKnownPlayer(player);
        // The insertion reports false for a player already in the set, so a second entry for
        // player 7 throws even if both counts lie within 0 to 999.
        Require(holders.insert(player).second, "tokens are listed twice for player", player);
        Require(held >= 0 && held <= kMostTokens, "a token count is", held);
    }
}

}  // namespace

void SaveLoad::LoadAllCareerFiles() {
    saveFiles.clear();
    for (const platform::Path& file : platform::ListFiles(platform::DataFolder())) {
        if (engine::Contains(engine::ToLower(file.filename().string()), "zeze")) saveFiles.push_back(file);
    }
}

std::shared_ptr<Career> SaveLoad::LoadLatestCareer() {
    // Read first: a fault in the game's own table is no reason to set a career aside.
    const CampaignData& table = CampaignData::BuiltIn();
    for (const std::string& file : saveFiles) {
        try {
            auto career = JsonSerializeClass::ReadFromJsonFile(file);
            RequirePlayable(career->campaign, table);
            return career;
        } catch (const std::exception& error) {
            Debug::LogError(fmt::format("The career in {} cannot be read: {}", file, error.what()));
        }
        // Has its own try, so that a file that cannot be moved is logged and the loop still
        // reaches the next one.
        try {
            platform::SetAside(file, platform::DataFolder() / "unreadable_career.bak");
        } catch (const platform::IoError& error) {
            Debug::LogError(error.what());
        }
    }
    return nullptr;
}

bool SaveLoad::SaveCareer(const Career* career) {
    if (!career) return false;
    const platform::Path file = CareerFile(career->name);
    std::string json = JsonSerializeClass::ToJson(*career);
    // The second test writes the file again when it has gone, as after DeleteAllCareers, which
    // leaves lastSavedJson_ as it was.
    if (json != lastSavedJson_ || !platform::FileExists(file))
        JsonSerializeClass::WriteToJsonFile(file, *career);
    // Not reached when writing throws, so the next save tries again.
    lastSavedJson_ = std::move(json);
    return true;
}

std::shared_ptr<Career> SaveLoad::ReadSaved(const Career& career) const {
    return JsonSerializeClass::ReadFromJsonFile(CareerFile(career.name));
}

void SaveLoad::DeleteAllCareers() {
    LoadAllCareerFiles();
    for (const std::string& file : saveFiles) platform::RemoveFile(file);
    saveFiles.clear();
}

}  // namespace QN
