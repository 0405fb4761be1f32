#pragma once

#include "engine/input/input.h"
#include "match/rules/match_referee.h"

/// A finger on the field cuts short the wait after a ball, and is the way on from a banner that waits for it.
class HideBallSummary : public engine::Component {
public:
    engine::Ref<MatchReferee> referee;

    void Trigger() override {
        // The tutorial's ball is dead through the run-up too, and a finger must not call the bowler back.
        if (referee->ballStatus->state == BallState::Dead && !referee->TakesReports())
            referee->CountdownNextBall(0);
    }
    void OnUpdate() override {
        if (engine::Input::Touch().held) Trigger();
    }
};
