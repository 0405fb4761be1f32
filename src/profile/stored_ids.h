#pragma once

#include <string>

struct League;

// A profile can hold the ids of teams and leagues that this version of the game does not have.

/// The id itself, for an unknown team.
std::string StoredTeamName(int id);
/// Null for an unknown league, with nothing logged.
const League* StoredLeague(int id);
