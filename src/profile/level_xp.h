#pragma once

#include <string>
#include <vector>

#include "platform/nrbf/record.h"

/// Turns total XP into a level, counted from 0.
struct LevelXP {
    int xp = 0;
    int level = 0;
    int progressionRate = 100;
    /// The total XP at which each level starts.
    std::vector<int> goals;
    bool loaded = false;

    LevelXP() = default;
    LevelXP(int xp, int level) : xp(xp), level(level) {}

    /// Takes the thresholds from the second cell of each line after the header. A malformed text is logged,
    /// changes nothing and gives false.
    bool DownloadFromFile(const std::vector<std::string>& lines);

    int GetLevelForXP(int totalXP) const;
    int GetLevelXPReqd(int levelIndex) const { return goals.at(levelIndex); }
    /// 0 at the top level.
    int GetXPToNextLevel(int totalXP) const;

    SAVED_FIELDS(xp, level, progressionRate, goals, loaded);
};
