/*
 * Edits the overs and difficulty of the tournament being set up, and does nothing to the settings
 * when PoolOf gives null. The two pickers work in opposite directions: overs change in the pool
 * and are copied to the preference, while difficulty is stored as the preference and Display
 * copies it into the pool.
 */
#include "frontend/pickers/tournament_pickers.h"

#include <fmt/core.h>

#include "platform/preferences.h"

namespace {

/// Null when the screen is only passing through to a saved tournament, whose settings are not to be touched.
TournamentPool* PoolOf(const ChoosePlayerTeam& setup) {
    return setup.GetChosenTeam() ? setup.stub->pool.get() : nullptr;
}

}  // namespace

void SetTournamentOvers::Toggle() {
    if (TournamentPool* pool = PoolOf(*tournamentSetup)) pool->overs = pickers::NextOvers(pool->overs);
    Display();
}

void SetTournamentOvers::Display() {
    const TournamentPool* pool = PoolOf(*tournamentSetup);
    if (!pool) return;
    platform::Prefs().SetInt(pickers::kOversKey, pool->overs);
    textDisplay->text = fmt::format("{} Overs", pool->overs);
}

void SetTournamentDifficulty::Toggle() {
    if (const TournamentPool* pool = PoolOf(*tournamentSetup))
        Choose(pickers::NextDifficulty(pool->difficulty));
}

void SetTournamentDifficulty::Choose(Match::DifficultyMode mode) {
    // The pool is not written here; Display takes the mode from the store, so storing has to come
    // first.
    pickers::StoreDifficulty(mode);
    Display();
}

void SetTournamentDifficulty::Choose(int mode) {
    const auto difficulty = static_cast<Match::DifficultyMode>(mode);
    // An unknown number falls back to the pool's present difficulty, so the call only refreshes
    // the display.
    if (const TournamentPool* pool = PoolOf(*tournamentSetup))
        Choose(IsKnown(difficulty) ? difficulty : pool->difficulty);
}

void SetTournamentDifficulty::Display() {
    TournamentPool* pool = PoolOf(*tournamentSetup);
    if (!pool) return;
    pool->difficulty = pickers::StoredDifficulty();
    // This flag makes SetMatchDifficulty take the tournament's difficulty for its fixtures instead
    // of the stored preference.
    pool->difficultyUnchangeable = true;
    pickers::ShowDifficulty(pool->difficulty, textDisplay, starsDisplay);
}
