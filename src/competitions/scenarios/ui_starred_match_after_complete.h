#pragma once

#include "competitions/scenarios/ui_starred_match_details.h"
#include "engine/ui/button.h"

/// What a series screen offers for the match in progress. It hides itself when there is none.
class UI_StarredMatchAfterComplete : public engine::Component {
public:
    engine::Ref<UI_StarredMatchDetails> matchDetails;
    /// For a match that was chosen but not begun.
    engine::Ref<engine::Button> finishMatch;
    /// For a match under way.
    engine::Ref<engine::Button> continueMatch, restartMatch;

    void Load();

    void OnCreate() override { Offer(false, false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Offer(bool toFinish, bool toPlayOn);
};
