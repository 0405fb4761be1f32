/*
 * Fills the panel for the match in progress whenever a series has loaded, listening while the
 * component is enabled.
 */
#include "competitions/scenarios/ui_starred_match_after_complete.h"

#include "competitions/scenarios/sequence_starred_matches_data.h"
#include "data/debug.h"
#include "engine/scene/object.h"

void UI_StarredMatchAfterComplete::OnEnable() {
    Debug::LogError("LOAD STARRED");
    SequenceStarredMatchesData::OnSequenceLoadComplete.Subscribe(*this, &UI_StarredMatchAfterComplete::Load);
}

void UI_StarredMatchAfterComplete::OnDisable() {
    SequenceStarredMatchesData::OnSequenceLoadComplete.Unsubscribe(*this);
}

void UI_StarredMatchAfterComplete::Load() {
    const auto& series = SeqData::sequence;
    // Must precede GetCurrentMatch, whose bounds-checked lookup throws when the index is outside
    // the list.
    if (!series || !series->LastPlayedMatch()) return Self().SetActive(false);
    matchDetails->Set(*series->GetCurrentMatch());
    // A match that has ended but is still held is not under way either, so it too gets
    // finishMatch.
    Offer(!series->IsUnderWay(), series->IsUnderWay());
}

void UI_StarredMatchAfterComplete::Offer(bool toFinish, bool toPlayOn) {
    finishMatch->Self().SetActive(toFinish);
    continueMatch->Self().SetActive(toPlayOn);
    restartMatch->Self().SetActive(toPlayOn);
}
