#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf/record.h"

/// One row of the achievement table.
struct AchievementInfo {
    /// Its id on the games service.
    std::string GPGID;
    std::string achievementName;
    std::string description;
    /// 0 to 1; never falls.
    double completion = 0;

    SAVED_FIELDS(GPGID, achievementName, description, completion);
};

/// The achievement table, and a flag for each reward that has been paid. The spelling is the saved type's.
struct AchivementData {
    static constexpr int kChampionshipNations = 14;
    static constexpr int kRunmakerRuns = 10'000;
    static constexpr int kCollectorTrophies = 5;

    bool hasWonCWC = false;
    bool hasCenturion = false;
    bool hasWonWithoutLosingWicket = false;
    bool hasWonCWCUnbeaten = false;
    /// Every side with which the player has finished a World Championship match.
    std::vector<int> teamsUsedInCWC;
    bool hasStarCenturion = false;
    std::vector<int> teamsWonCWCWith;
    bool hasFinishedCWCMatch = false;
    bool hasStartedAMatch = false;
    bool hasFifty = false;
    bool hasLostCWC = false;
    bool hasBoughtTeamCWC = false;
    bool hasCrackedScreen = false;
    bool hasWonCWCFinalLegendary = false;
    bool hasWonAUSENGINDTriangular = false;
    bool hasWonAUSENGINDTriangularFinalLegendary = false;
    bool hasGotOutFor49or99 = false;
    bool hasWonNPL = false;
    bool hasWonNPLMumbaiLegend = false;
    bool hasWonAsiaCup = false;
    bool hasWonAsiaCupAfgLegend = false;
    bool hasAshes3Stars = false;
    bool hasWonWorldT2 = false;
    bool won5Trophies = false;
    bool hasWonAussieBash = false;
    bool hasWonSubcontinent = false;
    bool hasGotAllStarsSubcontinent = false;
    bool hasWonIPL2016 = false;
    bool hasWonWBash = false;
    std::vector<std::shared_ptr<AchievementInfo>> achievements;

    /// A new player's state: every row, nothing achieved. The plain constructor leaves the table empty.
    static std::shared_ptr<AchivementData> Fresh();

    /// Adds the rows that the table lacks, then reports every row again.
    void LoadNewAchievementFormat();
    /// Does nothing when the table has a row of that id.
    void AddNew(AchievementInfo row);
    /// Raises a row's completion. Report progress through `PlayerData::SetAchievement`.
    void SetAchievement(std::string_view id, double completion);
    void RetryAchievements() const;

    std::string ToString() const;

    void Validate() const;
    SAVED_FIELDS(hasWonCWC, hasCenturion, hasWonWithoutLosingWicket, hasWonCWCUnbeaten, teamsUsedInCWC,
                 hasStarCenturion, teamsWonCWCWith, hasFinishedCWCMatch, hasStartedAMatch, hasFifty,
                 hasLostCWC, hasBoughtTeamCWC, hasCrackedScreen, hasWonCWCFinalLegendary,
                 hasWonAUSENGINDTriangular, hasWonAUSENGINDTriangularFinalLegendary, hasGotOutFor49or99,
                 hasWonNPL, hasWonNPLMumbaiLegend, hasWonAsiaCup, hasWonAsiaCupAfgLegend, hasAshes3Stars,
                 hasWonWorldT2, won5Trophies, hasWonAussieBash, hasWonSubcontinent,
                 hasGotAllStarsSubcontinent, hasWonIPL2016, hasWonWBash, achievements);

private:
    void AddMissingRows(int lifetimeRuns, size_t trophyCount);
};
