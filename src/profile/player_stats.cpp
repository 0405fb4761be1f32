/*
 * Builds the text of the statistics screen from a batting record, a line or a pair of lines for
 * each figure. A figure is left out while the counter or cricketer id that guards it is still
 * zero. The helpers turn ids into names and format the average and the milestone lines.
 */
#include "profile/player_stats.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/download_teams_data.h"
#include "engine/base/strings.h"

namespace {

/// A profile may name a cricketer whom this roster does not have.
std::string NameOf(int id) {
    return DownloadTeamsData::HasPlayer(id) ? DownloadTeamsData::MakeCricketer(id)->PrefName()
                                            : fmt::format("#{}", id);
}

std::string TwoDecimals(float number) {
    // Rounding to whole hundredths before the split lets a carry reach the integer part: 49.996
    // becomes 5000 and prints as 50.00. The cap keeps the product well inside 64 bits.
    const int64_t hundredths = std::llround(std::min<double>(number, INT32_MAX) * 100);
    return fmt::format("{}.{:02}", engine::Grouped(hundredths / 100), hundredths % 100);
}

std::string MilestoneLine(std::string_view title, int count, int fastestCricketer, int balls) {
    // The cricketer id decides, not the count, because the line needs a name.
    if (fastestCricketer <= 0) return "";
    return fmt::format("{}: {} with the fastest by {} off {} balls\n", title, count, NameOf(fastestCricketer),
                       balls);
}

}  // namespace

std::string PlayerStats::ToString() const {
    std::string text;
    if (overallRuns > 0)
        text += fmt::format("Runs scored: {}\nWickets lost: {}\n", overallRuns, overallWickets);
    if (overallBattingAverage > 0)
        text += fmt::format("Batting Average: {}\n", TwoDecimals(overallBattingAverage));
    // Either count brings in both lines, so four fours alone also print "Sixes: 0".
    if (overallSixes > 0 || overallFours > 0) {
        text += fmt::format("Sixes: {}\nFours: {}\n", overallSixes, overallFours);
    }
    if (biggestBoundaryStreak > 0) {
        text += fmt::format("Longest boundary streak: {} ({})\n", biggestBoundaryStreak,
                            NameOf(biggestBoundaryStreakCricketer));
    }
    text += MilestoneLine("Centuries", centuries, fastestCenturyCricketer, fastestCentury);
    text += MilestoneLine("Half-centuries", fifties, fastestFiftyCricketer, fastestFifty);
    if (highestScoreCricketer > 0) {
        text += fmt::format("Highest individual score: {} {} ({})\n", NameOf(highestScoreCricketer),
                            highestScore, highestScoreBalls);
    }
    if (ducks > 0) text += fmt::format("Ducks: {}\n", ducks);
    return text;
}
