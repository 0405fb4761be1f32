/*
 * Holds the profile as shared state that the displays and the rest of the game read and change
 * directly. The static members are references to values made by the per-run helpers; the functions
 * below reset them, keep the lists of running competitions free of doubles, and pass achievements
 * and scores on to the games service. Saving is left to the caller except in `UseCode` and after
 * an answered achievement callback.
 */
#include "profile/player_data.h"

#include <algorithm>

#include "data/debug.h"
#include "data/team.h"
#include "platform/games_service.h"
#include "profile/save_load.h"
#include "services/gpg_str.h"  // The identifiers must exist before `ach` below is built.

namespace {

// Serves both the initial value and the reset, so a first start and a new profile offer the same
// teams.
std::vector<int> FreeTeams() {
    return {10, 11, 12, 13, 14};
}

template <class Record>
std::shared_ptr<Record>& PerRunRecord() {
    return engine::PerRunMade([] { return std::make_shared<Record>(); });
}

template <class Record>
auto& PerRunRecords() {
    return engine::PerRun<std::vector<std::shared_ptr<Record>>>();
}

// Null while the player is signed out or no service is found, so callers must check before
// reporting.
platform::GamesService* SignedInService() {
    return PlayerData::signedInToGoogle ? platform::Find<platform::GamesService>() : nullptr;
}

}  // namespace

int& PlayerData::credits = engine::PerRun(0);
bool& PlayerData::hasDisabledAds = engine::PerRun(false);
std::vector<std::shared_ptr<TournamentSaveData>>& PlayerData::currentTournaments =
    PerRunRecords<TournamentSaveData>();
std::vector<int>& PlayerData::unlockedTeams = engine::PerRun(FreeTeams());
std::vector<int>& PlayerData::purchasedTeams = engine::PerRun<std::vector<int>>();
std::shared_ptr<PlayerStats>& PlayerData::statistics = PerRunRecord<PlayerStats>();
std::shared_ptr<Xperience>& PlayerData::xpa = PerRunRecord<Xperience>();
std::shared_ptr<AchivementData>& PlayerData::ach = engine::PerRunMade(AchivementData::Fresh);
std::vector<std::shared_ptr<SequenceMatchesData>>& PlayerData::currentSequenceMatches =
    PerRunRecords<SequenceMatchesData>();
std::shared_ptr<LevelXP>& PlayerData::level = PerRunRecord<LevelXP>();
std::vector<int>& PlayerData::tournamentsWon = engine::PerRun<std::vector<int>>();
std::vector<std::shared_ptr<Trophy>>& PlayerData::trophies = PerRunRecords<Trophy>();
std::vector<std::shared_ptr<UnlockCode>>& PlayerData::codesUsed = PerRunRecords<UnlockCode>();
std::vector<std::string>& PlayerData::codesUsed_new = engine::PerRun<std::vector<std::string>>();
int& PlayerData::squadVersion = engine::PerRun(0);
std::string& PlayerData::squadData = engine::PerRun<std::string>();
PlayerData::TournamentType& PlayerData::currentTournamentType = engine::PerRun(TournamentType::Tournament);
bool& PlayerData::signedInToGoogle = engine::PerRun(false);

// The records are replaced by new objects rather than emptied, so a pointer taken earlier still
// refers to the old profile.
void PlayerData::SetupNewPlayerSave() {
    credits = 0;
    hasDisabledAds = false;
    currentTournaments.clear();
    unlockedTeams = FreeTeams();
    purchasedTeams.clear();
    statistics = std::make_shared<PlayerStats>();
    xpa = std::make_shared<Xperience>();
    ach = AchivementData::Fresh();
    // The new record has no thresholds: everyone is on level 0 until `DownloadFromFile` fills the
    // table again.
    level = std::make_shared<LevelXP>();
    tournamentsWon.clear();
    trophies.clear();
    codesUsed.clear();
    currentSequenceMatches.clear();
    codesUsed_new.clear();
    squadData.clear();
    squadVersion = 0;
    // Has to follow the replacement of `ach` above, since it must act on the new record.
    ach->RetryAchievements();
}

void PlayerData::AddTournamentToSave(std::shared_ptr<TournamentSaveData> save) {
    // A save of the same name is overwritten in its place, which keeps the order of the list.
    // Otherwise `emplace_back` makes an empty slot at the end that takes the new save.
    const auto sameName = std::ranges::find(currentTournaments, save->tournament->name,
                                            [](const auto& saved) { return saved->tournament->name; });
    (sameName != currentTournaments.end() ? *sameName : currentTournaments.emplace_back()) = std::move(save);
}

void PlayerData::DeleteTournament(int id) {
    const auto found =
        std::ranges::find(currentTournaments, id, [](const auto& saved) { return saved->tournament->ID; });
    // An unknown ID changes nothing, and `TournamentData::saveData` then stays set as well.
    if (found == currentTournaments.end()) return;
    currentTournaments.erase(found);
    TournamentData::saveData = nullptr;
}

void PlayerData::DeleteAllTournaments() {
    currentTournaments.clear();
    TournamentData::saveData = nullptr;
}

std::shared_ptr<SequenceMatchesData> PlayerData::FindSequenceMatches(std::string_view id) {
    const auto found = std::ranges::find(currentSequenceMatches, id, &SequenceMatchesData::ID);
    // An empty ID finds nothing, even if a series without one is in the list.
    return found != currentSequenceMatches.end() && !id.empty() ? *found : nullptr;
}

void PlayerData::AddSequenceMatches(std::shared_ptr<SequenceMatchesData> series) {
    const auto sameId = std::ranges::find(currentSequenceMatches, series->ID, &SequenceMatchesData::ID);
    if (sameId != currentSequenceMatches.end()) {
        *sameId = std::move(series);
        return;
    }
    // Logged before the push, because `series` is empty once it has been moved.
    Debug::LogError("ADDING SEQUENEC DATA:  " + series->ToString());
    currentSequenceMatches.push_back(std::move(series));
}

void PlayerData::DeleteSequenceMatches(std::string id) {
    for (auto entry = currentSequenceMatches.begin(); entry != currentSequenceMatches.end(); ++entry) {
        // Entries without an ID are passed over, so an empty `id` deletes nothing.
        if ((*entry)->ID.empty()) continue;
        Debug::LogError("Check " + (*entry)->ID + " vs " + id);
        if ((*entry)->ID != id) continue;
        Debug::LogError("DELETE " + id);
        currentSequenceMatches.erase(entry);
        // Erasing invalidates `entry`, so the loop must not go on. At most one series is removed.
        return;
    }
}

void PlayerData::AddTeamToUnlockList(const Team& team) {
    // Appends without looking for the team, so an ID can stand here twice;
    // `DeleteTeamFromUnlockList` removes every occurrence.
    unlockedTeams.push_back(team.info->ID);
}

void PlayerData::DeleteTeamFromUnlockList(const Team& team) {
    std::erase(unlockedTeams, team.info->ID);
}

void PlayerData::SetAchievement(bool condition, const std::string& achievement, double completion,
                                Answer callback) {
    if (!condition) return;
    // Recorded locally first, so progress counts even for a player who is signed out. This step
    // does not save by itself.
    ach->SetAchievement(achievement, completion);
    auto* service = SignedInService();
    if (!service) return;
    // The callback is moved into the lambda because the answer may arrive after this function has
    // returned.
    service->ReportProgress(achievement, completion, [callback = std::move(callback)](bool success) {
        if (!callback) return;
        // Runs for a refusal too, with false, and the save follows in either case. Without a
        // callback there is no save here.
        callback(success);
        // Several screens reload the profile when they open, which would drop an unsaved reward.
        SaveLoad::Save();
    });
}

void PlayerData::SetLeaderboard(bool condition, int score, const std::string& leaderboard, Answer callback) {
    auto* service = SignedInService();
    // If nothing is sent, the score is not kept and the callback does not run.
    if (condition && service) service->ReportScore(score, leaderboard, "", std::move(callback));
}

void PlayerData::UseCode(std::string unlockCode) {
    // Added before the save, so that the written file already counts the code as used.
    codesUsed_new.push_back(std::move(unlockCode));
    SaveLoad::Save();
}
