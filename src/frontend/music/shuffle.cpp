/*
 * Picks a random clip with a generator of its own, seeded from the wall clock on first use.
 */
#include "frontend/music/shuffle.h"

#include <optional>

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/base/wall_clock.h"

namespace {
auto& shuffle = engine::PerRun<std::optional<engine::RandomSource>>();
}

const std::string& PickClip(const std::vector<std::string>& clips) {
    if (!shuffle) shuffle.emplace(engine::WallClock::Now());
    return clips.at(shuffle->Range(0, static_cast<int>(clips.size())));
}
