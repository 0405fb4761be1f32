/*
 * Settles the overs and difficulty of the match being set up, and steps through them when a picker
 * is pressed. A match that has begun keeps its values, a competition's settings come next, and
 * otherwise the stored preference decides. Both Display methods can read the preference back into
 * the match, so a new choice must be stored before Display is called. Pickers whose value is fixed
 * are dimmed and stop taking presses.
 */
#include "frontend/pickers/match_pickers.h"

#include <fmt/core.h>

#include "competitions/sequence_matches_data.h"
#include "competitions/tournament_save_data.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "platform/preferences.h"
#include "profile/player_data.h"

namespace {

using pickers::kOversKey;
using platform::Prefs;

bool IsScenarioMatch() {
    // The tournament type alone is not enough: the match being set up must also be the one the
    // sequence has reached.
    return PlayerData::currentTournamentType == PlayerData::TournamentType::Sequence && SeqData::sequence &&
           SeqData::sequence->currentMatchData == MatchData::match;
}

/// The tournament whose current fixture is being set up, or null.
const TournamentPool* FixturesTournament() {
    const auto& save = TournamentData::saveData;
    const bool isFixture = PlayerData::currentTournamentType == PlayerData::TournamentType::Tournament &&
                           save && save->GetCurrentMatch() == MatchData::match;
    return isFixture ? save->tournament.get() : nullptr;
}

void Lock(const engine::Object& picker) {
    constexpr float kDimmed = 0.7f;
    auto* button = picker.Get<engine::Button>();
    // Display calls this on every refresh. The exchange lets only the first call through, or the
    // plate would darken each time, to 0.7, then 0.49.
    if (!button || !std::exchange(button->interactable, false)) return;
    if (auto* plate = picker.Get<engine::Image>()) plate->color = plate->color.Shaded(kDimmed);
}

}  // namespace

void SetMatchOvers::OnStart() {
    // The flag is only ever added to, so a value of true set beforehand holds outside competitions
    // too.
    useTournamentOversInstead |= FixturesTournament() || IsScenarioMatch();
    if (useTournamentOversInstead || MatchData::match->isMatchStarted) {
        TakeCompetitionOvers();
    } else if (!pickers::IsOversOption(Prefs().GetInt(kOversKey))) {
        // Display by itself repairs only zero or less, so a stored 15 goes through Toggle, which
        // steps on from the match's own overs.
        return Toggle();
    }
    Display();
}

void SetMatchOvers::TakeCompetitionOvers() {
    Match& match = *MatchData::match;
    // A scenario that has not begun takes neither branch, so it keeps the overs it came with.
    if (match.isMatchStarted) {
        match.oversUnchangeable = true;
    } else if (const TournamentPool* tournament = FixturesTournament()) {
        match.overs = tournament->overs;
        match.oversUnchangeable |= !tournament->oversChangeable;
    }
    // Display copies the preference into the match, so without this the player's last choice would
    // replace the competition's overs.
    Prefs().SetInt(kOversKey, match.overs);
}

void SetMatchOvers::Toggle() {
    Match& match = *MatchData::match;
    if (!match.oversUnchangeable) match.overs = pickers::NextOvers(match.overs);
    Prefs().SetInt(kOversKey, match.overs);
    Display();
}

void SetMatchOvers::Display() {
    constexpr int kUsualOvers = 10;
    if (Prefs().GetInt(kOversKey) <= 0) Prefs().SetInt(kOversKey, kUsualOvers);
    Match& match = *MatchData::match;
    match.overs = Prefs().GetInt(kOversKey);
    textDisplay->text = fmt::format("{} Overs", match.overs);
    if (match.oversUnchangeable) Lock(Self());
}

void SetMatchDifficulty::Toggle() {
    const Match& match = *MatchData::match;
    if (!match.setDifficultyUnchangeable) Choose(pickers::NextDifficulty(match.difficulty));
}

void SetMatchDifficulty::Choose(Match::DifficultyMode mode) {
    MatchData::match->difficulty = mode;
    // Display runs Decide, which reloads a free match's difficulty from the store. Unless the mode
    // is stored first, the choice would be undone.
    pickers::StoreDifficulty(mode);
    Display();
}

void SetMatchDifficulty::Choose(int mode) {
    const auto difficulty = static_cast<Match::DifficultyMode>(mode);
    Choose(IsKnown(difficulty) ? difficulty : Match::DifficultyMode::Amateur);
}

void SetMatchDifficulty::Decide() {
    Match& match = *MatchData::match;
    const TournamentPool* tournament = FixturesTournament();
    useTournamentDifficultyInstead |= (tournament && tournament->difficultyUnchangeable) || IsScenarioMatch();
    // The begun match is tested first so that neither the preference nor the tournament can change
    // its difficulty. A scenario not yet begun matches no branch and keeps its own.
    if (match.isMatchStarted) {
        match.setDifficultyUnchangeable = true;
        // A title's achievements go by the stored difficulty, which may have been changed since the first
        // ball.
        if (tournament) pickers::StoreDifficulty(match.difficulty);
    } else if (!useTournamentDifficultyInstead) {
        match.difficulty = pickers::StoredDifficulty();
    } else if (tournament) {
        match.difficulty = tournament->difficulty;
        pickers::StoreDifficulty(match.difficulty);
        match.setDifficultyUnchangeable |= !tournament->difficultyChangeable;
    }
}

void SetMatchDifficulty::Display() {
    Decide();
    pickers::ShowDifficulty(MatchData::match->difficulty, textDisplay, starsDisplay);
    // A tournament that sets the difficulty would undo any choice, so its button must not invite one.
    if (MatchData::match->setDifficultyUnchangeable || useTournamentDifficultyInstead) Lock(Self());
}
