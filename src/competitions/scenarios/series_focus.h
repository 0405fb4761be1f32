#pragma once

#include <optional>

#include "competitions/scenarios/sequence_starred_matches_data.h"
#include "competitions/scenarios/ui_starred_match_after_complete.h"

/// Keeps a series screen on one match: at first the one the player is likely to want, then the one tapped.
class SeriesFocus : public engine::Component {
public:
    engine::Ref<SequenceStarredMatchesData> loader;
    engine::Ref<UI_StarredMatchDetails> details;
    engine::Ref<UI_StarredMatchAfterComplete> inProgress;
    /// Gives way to the buttons of `inProgress` while a match is under way.
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> playLabel;
    engine::Ref<engine::Text> starCount;
    /// The child that marks a node as the one in focus.
    std::string ringName = "ring";

    /// The match just failed, or else the first open one without a star, or else the first with one to gain.
    static int Suggestion(const SequenceMatchesData& series);

    void Focus(int index);
    /// Opens the match in focus or, from the series-complete panel, brings one into focus.
    void Play();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void Open();
    void Show(int index);

    std::optional<int> focus_;
    bool isRevealed_ = true;
};
