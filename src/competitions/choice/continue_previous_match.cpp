/*
 * Shows one of two controls according to whether the current fixture has started without being
 * complete, with both crests in the first case. When no tournament is in memory, it loads the
 * profile and enters the first one listed there.
 */
#include "competitions/choice/continue_previous_match.h"

#include "competitions/current_tournament.h"
#include "engine/scene/scene.h"
#include "profile/player_data.h"
#include "profile/save_load.h"

namespace {

void LoadLatestTournament() {
    SaveLoad::Load();
    if (!PlayerData::currentTournaments.empty()) EnterTournament(PlayerData::currentTournaments.front());
}

}  // namespace

void ContinuePreviousMatch::OnCreate() {
    if (disable) return;
    // The return leaves the controls and images as the scene set them.
    if (!CurrentTournament()) return LoadLatestTournament();

    const auto fixture = TournamentData::saveData->GetCurrentMatch();
    const bool isUnderWay = fixture->isMatchStarted && !fixture->isMatchComplete;
    if (continuePrevMatch) continuePrevMatch->SetActive(isUnderWay);
    if (startNextMatch) startNextMatch->SetActive(!isUnderWay);
    if (isUnderWay && teamChaseImage) teamChaseImage->picture = LogoOf(*fixture->chasing);
    if (isUnderWay && teamDefendImage) teamDefendImage->picture = LogoOf(*fixture->defending);
}

void ContinuePreviousMatch::GoToContinueMatch() {
    // Entering the same save again resets the campaign's sides and the competition type before the
    // fixture is handed to the match.
    EnterTournament(TournamentData::saveData);
    MatchData::match = TournamentData::saveData->GetCurrentMatch();
    engine::Scenes::Load("AdvertisementBeforeGame");
}
