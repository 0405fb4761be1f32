/*
 * Writes the match back into the competition being played and saves the profile. The current
 * tournament type decides whether the tournament or the series takes it, so at most one of the two
 * acts.
 */
#include "match/rules/match_progress.h"

#include <exception>

#include "competitions/sequence_matches_data.h"
#include "competitions/tournament_save_data.h"
#include "data/debug.h"
#include "profile/player_data.h"
#include "profile/save_load.h"

namespace {

void SaveInSeries(const std::shared_ptr<Match>& match) {
    if (PlayerData::currentTournamentType != PlayerData::TournamentType::Sequence) return;
    if (!SeqData::sequence || !SeqData::sequence->currentMatchData) return;
    SeqData::sequence->SaveMatchProgress(match);
    SaveLoad::Save();
}

}  // namespace

// Replaces the pointer in the fixture list, so the competition shares this match afterwards. A
// group or fixture index out of range throws, and direct callers get that exception.
void SaveInTournament(const std::shared_ptr<Match>& match) {
    if (PlayerData::currentTournamentType != PlayerData::TournamentType::Tournament) return;
    const auto& save = TournamentData::saveData;
    if (!save || !save->tournament) return;
    save->tournament->groups.at(save->currentGroup)->matches.at(save->currentMatch) = match;
    SaveLoad::Save();
}

void SaveInCompetition(const std::shared_ptr<Match>& match) {
    // An exception ends here in the log, so the caller carries on.
    try {
        SaveInTournament(match);
        SaveInSeries(match);
    } catch (const std::exception& failure) {
        Debug::LogError(failure.what());
    }
}
