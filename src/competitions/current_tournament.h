#pragma once

#include <memory>
#include <string>

#include "competitions/tournament_save_data.h"

/// Makes `save` the competition that the next result goes to, whatever was played before it in this run.
void EnterTournament(std::shared_ptr<TournamentSaveData> save);

/// The tournament of `TournamentData::saveData`, or null.
TournamentPool* CurrentTournament();

/// The profile's tournament of that league, or null.
std::shared_ptr<TournamentSaveData> FindSavedTournament(const std::string& leagueName);

/// Free from the start, or bought.
bool OwnsTeam(int teamId);

/// The crest's asset name; empty for a side that the registry does not hold.
std::string LogoOf(const TournamentTeam& entry);

/// Whether the side with that id is one of the fixture's two.
bool Involves(const Match& fixture, int teamId);

/// The index of the last stage that the player's side plays in.
int LatestStageReached(TournamentPool& pool);

/// The number of round-robin groups.
int GroupCount(const TournamentPool& pool);
