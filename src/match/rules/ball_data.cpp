/*
 * Formats a delivery for an over's summary and turns a count of balls into overs notation.
 */
#include "match/rules/ball_data.h"

#include <fmt/core.h>

#include <algorithm>

std::string BallData::ToString() const {
    switch (result) {
        case BallResult::Dot: return "[.]";
        case BallResult::Wide: return "[wd]";
        case BallResult::NoBall: return fmt::format("[{}nb]", runsScored);
        case BallResult::Wicket: return "[W]";
        case BallResult::Runs:
        case BallResult::LegBye:
        case BallResult::Bye: return fmt::format("[{}]", runsScored);
    }
    // Reached only by a value outside the enumerators, which prints as its bare number.
    return fmt::format("[{}]", static_cast<int>(result));
}

std::string BallData::ConvertOvers(int balls) {
    // 20 balls give 20 / 6 = 3 and 20 % 6 = 2, so "3.2"; a negative remainder shows as 0.
    return fmt::format("{}.{}", balls / kBallsPerOver, std::max(balls % kBallsPerOver, 0));
}
