#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/sequence_matches_data.h"
#include "competitions/tournament_save_data.h"
#include "competitions/trophy.h"
#include "profile/achivement_data.h"
#include "profile/level_xp.h"
#include "profile/player_stats.h"
#include "profile/unlock_code.h"
#include "profile/xperience.h"

/// The contents of a profile file: a run of MS-NRBF messages, one for each field below. A section that the
/// file's version lacks, or that could not be read, holds its default.
struct ProfileFile {
    /// In file order. Each format version added one section, so the value is the version that brought it.
    enum class Section {
        Tournaments = 1,
        Statistics,
        Experience,
        Achievements,
        PurchasedTeams,
        Level,
        TournamentsWon,
        Trophies,
        OldCodes,
        Series,
        Codes,
        Squad,
        Settings,
    };
    /// What was wrong with each section that fell back to its default.
    using Faults = std::map<Section, std::string>;

    int version = 0;
    int credits = 0;
    bool hasDisabledAds = false;
    std::vector<int> unlockedTeams;
    std::vector<std::shared_ptr<TournamentSaveData>> currentTournaments;
    std::shared_ptr<PlayerStats> statistics = std::make_shared<PlayerStats>();
    std::shared_ptr<Xperience> xpa = std::make_shared<Xperience>();
    std::shared_ptr<AchivementData> ach = std::make_shared<AchivementData>();
    std::vector<int> purchasedTeams;
    std::shared_ptr<LevelXP> level = std::make_shared<LevelXP>();
    std::vector<int> tournamentsWon;
    std::vector<std::shared_ptr<Trophy>> trophies;
    std::vector<std::shared_ptr<UnlockCode>> codesUsed;
    std::vector<std::shared_ptr<SequenceMatchesData>> currentSequenceMatches;
    std::vector<std::string> codesUsed_new;
    int squadVersion = 0;
    std::string squadData;
    nrbf::TextTable settings;

    Faults faults;

    /// Throws `nrbf::FormatError` when not even the first four fields can be read.
    static ProfileFile Parse(std::string_view bytes);
    /// A section that is refused is written as its default and noted in `faults`.
    std::string Serialize();

    bool Has(Section section) const { return version >= static_cast<int>(section); }
};
