#pragma once

#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "match/rules/match.h"

/// Draws the other side's score, counts it up, shows the target and writes it into the match.
class FirstInning : public engine::Component {
public:
    static constexpr float kDrawn = -1;

    engine::Ref<engine::Text> textScore;
    /// Shown once the target is set; the way on to the match belongs in it.
    engine::Ref<engine::Object> targetPanel;
    engine::Ref<engine::Text> textTargetScore;
    /// Seconds before the count starts.
    float waitTime = 5;
    engine::Event<> onTargetSet;

    /// The simulated score: the lowest for a `randomValue` of 0, the highest for 1.
    static int GetTargetScore(Match& match, float randomValue = kDrawn);

    void StartNewFirstInning();

    void OnStart() override { StartNewFirstInning(); }
    void OnUpdate() override;

private:
    void SetTarget();

    int inningScore_ = 0;
    int wickets_ = 0;
    float countupScore_ = 0;
    float countupWickets_ = 0;
};

/// The set-up screen's play step: a match that has started already has its target.
class FinishMatchSetup : public engine::Component {
public:
    engine::Ref<engine::Component> ifMatchStarted;
    engine::Ref<engine::Component> ifMatchNotStarted;

    void Trigger() override {
        (MatchData::match->isMatchStarted ? ifMatchStarted : ifMatchNotStarted)->Trigger();
    }
};
