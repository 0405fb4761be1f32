/*
 * Closes a match after play: pays its credits, files the result, saves the profile and then fills
 * the batting scorecard. `PlayerData::currentTournamentType` decides whether the result goes to
 * the series or to the tournament, so it has to be set before the match is played. The match
 * arrives through the shared `MatchData::match`, which is cleared once the result is stored.
 */
#include "competitions/save_match_data_to_tournament.h"

#include <fmt/core.h>

#include "competitions/sequence_matches_data.h"
#include "competitions/tournament_save_data.h"
#include "data/debug.h"
#include "data/object_copier.h"
#include "engine/scene/scene.h"
#include "match/hud/scorecard_list_batting.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "profile/xperience.h"

void SaveMatchDataToTournament::Trigger() {
    // Held here because `MatchData::match` is cleared and `finishedMatch` may be replaced before
    // the scorecard needs the match.
    const std::shared_ptr<Match> played = MatchData::match;
    // A repeated call ends here, since the first one left the pointer null.
    if (!played) return;

    // Paid first: finishing a fixture saves the profile, and the result must never reach the file without its
    // pay.
    if (!std::exchange(hasBeenTriggered, true)) PlayerData::credits += Xperience::GetLastMatchCR();
    finishedMatch = played;
    PlayerData::currentTournamentType == PlayerData::TournamentType::Sequence ? StoreInSeries()
                                                                              : StoreInTournament();
    MatchData::match = nullptr;
    SaveLoad::Save();

    if (!scorecard) return;
    // The scorecard gets a copy of its own, apart from the stored match's figures.
    scorecard->batting = ObjectCopier::Clone(played->GetInning()->chasingStats);
    scorecard->Trigger();
}

void SaveMatchDataToTournament::StoreInTournament() {
    // This match is marked as complete in the preferences and leads to another scene, but the code
    // below still runs for it.
    if (finishedMatch->tournamentName == "Multiplayer_Chase_5") {
        platform::Prefs().SetInt("Multiplayer5overComplete", 1);
        engine::Scenes::Load("MultiplayerSetup");
    }
    const auto saved = TournamentData::saveData;
    if (!saved || !saved->tournament || !saved->hasSetData) return;
    saved->MatchFinished();
    finishedMatch = saved->GetCurrentMatch();
}

void SaveMatchDataToTournament::StoreInSeries() {
    const auto series = SeqData::sequence;
    if (!series) return;
    if (finishedMatch->outcome == Match::MatchOutcome::Chasing) {
        // The goals belong to the series' current match, so they are checked before
        // `MatchFinished` closes it. They are looked at only after a win by the chasing side, and
        // a goal that yields no measurement is left as it was.
        StarredMatch& starred = *series->GetCurrentMatch();
        for (const auto& goal : starred.goals) {
            if (const auto measured = goal->Measure(*finishedMatch)) goal->CheckGoalComplete(*measured);
        }
        Debug::LogError(
            fmt::format("STARS *{}  now we have earned{}", starred.CountStarsGoals(), series->starsEarned));
    }
    series->MatchFinished();
}
