/*
 * Supplies the time from a replaceable source, or from the system clock when none is set, and
 * breaks it into calendar fields. The source is per-run state, so a new run returns to the system
 * clock.
 */
#include "engine/base/wall_clock.h"

#include <ctime>

#include "engine/base/per_run.h"

namespace engine {
namespace {

auto& clockSource = PerRun<std::function<int64_t()>>();

CalendarTime Split(int64_t time, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t moment = time;
    std::tm t{};
    convert(&moment, &t);
    // A tm counts years from 1900 and months from 0.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

int64_t WallClock::Now() {
    return clockSource ? clockSource() : std::time(nullptr);
}

CalendarTime WallClock::Utc(int64_t time) {
    return Split(time, gmtime_r);
}

CalendarTime WallClock::Local(int64_t time) {
    return Split(time, localtime_r);
}

void WallClock::SetSource(std::function<int64_t()> source) {
    clockSource = std::move(source);
}

}  // namespace engine
