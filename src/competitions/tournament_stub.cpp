/*
 * Clones the held pool, so that each tournament played gets a pool object of its own.
 */
#include "competitions/tournament_stub.h"

#include "data/object_copier.h"

std::shared_ptr<TournamentPool> TournamentStub::NewPool() const {
    return ObjectCopier::Clone(pool);
}
