#pragma once

#include <cstdint>

#include "platform/nrbf/record.h"

/// A competition that the player has won.
struct Trophy {
    int tournamentID = 0;
    int teamID = 0;
    /// A file time: 100-nanosecond steps since 1601 began, in UTC.
    int64_t dateWon = 0;

    /// Between a file time and the seconds of `engine::WallClock`.
    static constexpr int64_t ToFileTime(int64_t seconds) {
        return (seconds + kSecondsTo1970) * kStepsPerSecond;
    }
    static constexpr int64_t ToSeconds(int64_t fileTime) {
        return fileTime / kStepsPerSecond - kSecondsTo1970;
    }

    SAVED_FIELDS(tournamentID, teamID, dateWon);

private:
    static constexpr int64_t kSecondsTo1970 = 11'644'473'600;
    static constexpr int64_t kStepsPerSecond = 10'000'000;
};
