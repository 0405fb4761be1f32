/*
 * Reads the table of level thresholds and answers where a total lies in it.
 */
#include "profile/level_xp.h"

#include <fmt/core.h>

#include "data/debug.h"
#include "engine/base/strings.h"

bool LevelXP::DownloadFromFile(const std::vector<std::string>& lines) {
    std::vector<int> thresholds;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (engine::Trim(lines[i]).empty()) continue;
        const auto cells = engine::Split(lines[i], ',');
        const auto threshold = cells.size() > 1 ? engine::ParseInt(cells[1]) : std::nullopt;
        if (!threshold) {
            Debug::LogError(fmt::format("Line {} of the level table has no threshold", i + 1));
            return false;
        }
        thresholds.push_back(*threshold);
    }
    // Replaced only after every line has parsed, so a bad line leaves the old table in use.
    goals = std::move(thresholds);
    loaded = true;
    return true;
}

int LevelXP::GetLevelForXP(int totalXP) const {
    // Thresholds must ascend, as the search stops at the first one not reached. With 0, 100, 300,
    // a total of 150 is level 1 and 300 is level 2. The first threshold is not tested, so anything
    // lower is level 0 too.
    int reached = 0;
    while (reached + 1 < std::ssize(goals) && totalXP >= goals[reached + 1]) ++reached;
    return reached;
}

int LevelXP::GetXPToNextLevel(int totalXP) const {
    const int next = GetLevelForXP(totalXP) + 1;
    return next < std::ssize(goals) ? goals[next] - totalXP : 0;
}
