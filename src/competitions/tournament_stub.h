#pragma once

#include <memory>

#include "competitions/tournament_pool.h"

/// Carries a league's authored tournament.
struct TournamentStub {
    /// Lasts for the whole run, so it is never played itself.
    std::shared_ptr<TournamentPool> pool;

    /// A copy of the authored pool, ready for `TournamentPool::Load`.
    std::shared_ptr<TournamentPool> NewPool() const;
};
