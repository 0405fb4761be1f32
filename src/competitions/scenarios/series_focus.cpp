/*
 * Decides which match a series screen dwells on and keeps the ring, button, label and star count
 * in step with it. The load event runs Open, which picks a match or none; Focus and Play then
 * change the choice, and OnLateUpdate redraws the widgets from it. The choice is an index into the
 * shared SeqData::sequence, so that series must be set before these methods run.
 */
#include "competitions/scenarios/series_focus.h"

#include <fmt/core.h>

#include <utility>

#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"

int SeriesFocus::Suggestion(const SequenceMatchesData& series) {
    if (series.IsOpen(series.currentMatch) && series.GetCurrentMatch()->bestStar == 0)
        return series.currentMatch;
    // Two passes: open matches without a star come first, then those short of the full count. With
    // bests of 1 and 0, both open, index 1 is returned.
    for (const int stars : {1, StarredMatch::kMostStars}) {
        for (int i = 0; i < std::ssize(series.matches); ++i) {
            if (series.IsOpen(i) && series.matches[i]->bestStar < stars) return i;
        }
    }
    // Also reached for an empty series, where 0 is no valid index, so Open tests for matches
    // first.
    return 0;
}

void SeriesFocus::OnCreate() {
    SequenceStarredMatchesData::OnSequenceLoadComplete.Subscribe(*this, &SeriesFocus::Open);
}

void SeriesFocus::Open() {
    const SequenceMatchesData& series = *SeqData::sequence;
    focus_.reset();
    if (series.LastPlayedMatch()) return Show(series.currentMatch);
    const bool celebrates = loader->allComplete && series.IsComplete();
    if (!celebrates && !series.matches.empty()) Show(Suggestion(series));
}

void SeriesFocus::Show(int index) {
    details->Set(*SeqData::sequence->matches.at(index));
    focus_ = index;
    isRevealed_ = false;
}

void SeriesFocus::Focus(int index) {
    focus_ = index;
    isRevealed_ = false;
    if (!SeqData::sequence->IsUnderWay()) inProgress->Self().SetActive(false);
}

void SeriesFocus::Play() {
    SequenceMatchesData& series = *SeqData::sequence;
    // With nothing in focus, the first press merely shows a suggestion; a second one starts it.
    if (!focus_) return Show(Suggestion(series));
    if (!series.IsOpen(*focus_)) return;
    series.StartMatch(*focus_);
    engine::Scenes::Load("MatchSetup");
}

// The row is built anew at every refresh, so its marks are put back on every frame.
void SeriesFocus::OnLateUpdate() {
    const SequenceMatchesData& series = *SeqData::sequence;
    const UI_Subcontinent_MatchList& row = *loader->uiList;
    for (const auto& node : row.nodes) {
        const bool isInFocus = node->index == focus_;
        node->Self().Find(ringName)->SetActive(isInFocus);
        // The exchange makes the row scroll once per change of focus, not on every frame.
        if (isInFocus && !std::exchange(isRevealed_, true))
            row.Self().Require<engine::ScrollView>().Reveal(node->Self());
    }
    details->Self().SetActive(focus_.has_value());
    if (focus_ && loader->allComplete) loader->allComplete->SetActive(false);
    playButton->Self().SetActive(!series.matches.empty() && !series.IsUnderWay());
    const bool isWon = focus_ && series.matches.at(*focus_)->bestStar > 0;
    playLabel->text = !focus_ ? "PLAY ON" : isWon ? "PLAY AGAIN" : "PLAY";
    starCount->text = fmt::format("{} / {}", series.starsEarned, series.StarsOnOffer());
}
