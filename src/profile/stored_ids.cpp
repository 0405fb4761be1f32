/*
 * Resolves team and league ids from a profile, with a fallback for unknown ones.
 */
#include "profile/stored_ids.h"

#include <algorithm>

#include "data/master_list.h"

std::string StoredTeamName(int id) {
    const auto team = MasterList::GetTeam(id);
    return team ? team->ToString() : std::to_string(id);
}

const League* StoredLeague(int id) {
    if (!MasterList::masterList) return nullptr;
    const auto& leagues = MasterList::masterList->leagues;
    const auto league = std::ranges::find(leagues, id, &League::ID);
    // Points into the master list, so it must not outlive that list.
    return league != leagues.end() ? &*league : nullptr;
}
