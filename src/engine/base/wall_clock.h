#pragma once

#include <cstdint>
#include <functional>

namespace engine {

struct CalendarTime {
    int year, month, day, hour, minute, second;
};

/// The date and time of day. The game asks nothing else, so a test can put it at any moment.
class WallClock {
public:
    /// Seconds since 1970 began, in UTC.
    static int64_t Now();
    static CalendarTime Utc(int64_t time = Now());
    static CalendarTime Local(int64_t time = Now());

    /// Replaces the system clock for this run.
    static void SetSource(std::function<int64_t()> source);
};

}  // namespace engine
