#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/sequence_matches_data.h"
#include "competitions/tournament_save_data.h"
#include "competitions/trophy.h"
#include "engine/base/per_run.h"
#include "profile/achivement_data.h"
#include "profile/level_xp.h"
#include "profile/player_stats.h"
#include "profile/unlock_code.h"
#include "profile/xperience.h"

class Team;

/// The player's profile. Whoever changes it calls `SaveLoad::Save`. Loading replaces the records, so keep no
/// pointer to one across a load.
class PlayerData {
public:
    enum class TournamentType { Tournament, Sequence };
    /// Receives the games service's success flag.
    using Answer = std::function<void(bool)>;

    static constexpr bool __IS_DEBUG = false;
    /// The game's build number.
    static constexpr int gameVersion = 188;
    /// The format version of the profile file.
    static constexpr int version = 13;

    static int& credits;
    static bool& hasDisabledAds;
    /// At most one of each name.
    static std::vector<std::shared_ptr<TournamentSaveData>>& currentTournaments;
    /// The teams that need no buying.
    static std::vector<int>& unlockedTeams;
    static std::vector<int>& purchasedTeams;
    static std::shared_ptr<PlayerStats>& statistics;
    static std::shared_ptr<Xperience>& xpa;
    static std::shared_ptr<AchivementData>& ach;
    static std::vector<std::shared_ptr<SequenceMatchesData>>& currentSequenceMatches;
    static std::shared_ptr<LevelXP>& level;
    static std::vector<int>& tournamentsWon;
    static std::vector<std::shared_ptr<Trophy>>& trophies;
    /// Only older profiles have any; redeemed codes now go into `codesUsed_new`.
    static std::vector<std::shared_ptr<UnlockCode>>& codesUsed;
    static std::vector<std::string>& codesUsed_new;
    static int& squadVersion;
    static std::string& squadData;

    /// Which competition the current match is written back into. Not saved.
    static TournamentType& currentTournamentType;
    /// Not saved.
    static bool& signedInToGoogle;

    /// Resets everything that is saved, without saving.
    static void SetupNewPlayerSave();

    /// Replaces the saved tournament of the same name, if there is one.
    static void AddTournamentToSave(std::shared_ptr<TournamentSaveData> save);
    /// Deleting a tournament also clears `TournamentData::saveData`.
    static void DeleteTournament(int id);
    static void DeleteTournament(const TournamentSaveData& save) { DeleteTournament(*save.tournament); }
    static void DeleteTournament(const TournamentPool& pool) { DeleteTournament(pool.ID); }
    static void DeleteAllTournaments();

    /// Null when that series has never been opened.
    static std::shared_ptr<SequenceMatchesData> FindSequenceMatches(std::string_view id);
    static void AddSequenceMatches(std::shared_ptr<SequenceMatchesData> series);
    static void DeleteSequenceMatches(std::string id);
    static void DeleteSequenceMatches(const SequenceMatchesData& series) { DeleteSequenceMatches(series.ID); }

    static void AddTeamToUnlockList(const Team& team);
    static void DeleteTeamFromUnlockList(const Team& team);

    /// If `condition` holds, raises the achievement's completion and, when signed in, reports it. `callback`
    /// runs only when the service answers; the profile is saved after it, with whatever it paid.
    static void SetAchievement(bool condition, const std::string& achievement, double completion,
                               Answer callback = {});
    /// Reports only if `condition` holds and the player is signed in.
    static void SetLeaderboard(bool condition, int score, const std::string& leaderboard,
                               Answer callback = {});

    /// Records a redeemed credit code and saves.
    static void UseCode(std::string unlockCode);
};
