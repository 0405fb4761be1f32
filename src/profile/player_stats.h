#pragma once

#include <string>

#include "platform/nrbf/record.h"

/// The player's batting record over every chase. A cricketer id of 0 means nobody yet.
struct PlayerStats {
    int overallRuns = 0;
    int overallWickets = 0;
    int overallSixes = 0;
    int overallFours = 0;
    int centuries = 0;
    /// A fifty that goes on to a hundred counts as a hundred only.
    int fifties = 0;
    int ducks = 0;
    int highestScore = 0;
    int highestScoreCricketer = 0;
    int highestScoreBalls = 0;
    int biggestBoundaryStreak = 0;
    int biggestBoundaryStreakCricketer = 0;
    /// In balls.
    int fastestFifty = 0;
    int fastestFiftyCricketer = 0;
    int fastestCentury = 0;
    int fastestCenturyCricketer = 0;
    /// 0 until more than ten wickets have been lost.
    float overallBattingAverage = 0;
    int matchesComplete = 0;
    int highestScore_WorldT202016 = 0;
    int highestScoreCricketer_WorldT202016 = 0;
    int highestScoreBalls_WorldT202016 = 0;
    int highestScoreTeam_WorldT202016 = 0;
    int highestScore_IPL2016 = 0;
    int highestScoreCricketer_IPL2016 = 0;
    int highestScoreBalls_IPL2016 = 0;
    int highestScoreTeam_IPL2016 = 0;
    int highestScore_IPL2022 = 0;
    int highestScoreCricketer_IPL2022 = 0;
    int highestScoreBalls_IPL2022 = 0;
    int highestScoreTeam_IPL2022 = 0;

    /// The lines of the statistics screen; empty for a new player.
    std::string ToString() const;

    SAVED_FIELDS(overallRuns, overallWickets, overallSixes, overallFours, centuries, fifties, ducks,
                 highestScore, highestScoreCricketer, highestScoreBalls, biggestBoundaryStreak,
                 biggestBoundaryStreakCricketer, fastestFifty, fastestFiftyCricketer, fastestCentury,
                 fastestCenturyCricketer, overallBattingAverage, matchesComplete, highestScore_WorldT202016,
                 highestScoreCricketer_WorldT202016, highestScoreBalls_WorldT202016,
                 highestScoreTeam_WorldT202016, highestScore_IPL2016, highestScoreCricketer_IPL2016,
                 highestScoreBalls_IPL2016, highestScoreTeam_IPL2016, highestScore_IPL2022,
                 highestScoreCricketer_IPL2022, highestScoreBalls_IPL2022, highestScoreTeam_IPL2022);
};
