#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"

class MatchReferee;

namespace test {

/// Bats as a person does: it watches the ball, the fielders and the score, and all it can do is touch.
class ScriptedBatter {
public:
    ScriptedBatter(Driver& driver, BattingStyle style);

    /// One result for each delivery, until there are `balls` or the scene changes.
    std::vector<std::string> Bat(int balls);

private:
    /// What it means to do with the ball in flight.
    struct Plan {
        float aim = 0;
        float holdSeconds = 0;
        /// How much later than the ideal moment the finger lifts.
        float errorSeconds = 0;
    };

    bool SceneIsOver() const { return driver_.SceneChanges() != scene_; }
    void FindMatch();
    bool GetReady();
    void MoveOn();
    std::optional<std::string> FaceDelivery();
    /// The ball stands all but still in front of the bat, and nothing has been played at it.
    bool IsWaitingForStroke() const;
    void PlayShot();

    Plan MakePlan();
    float AnyAim();
    float AimAtGap();
    float SecondsToIdealMoment() const;
    engine::Vec2 PointOnScreen(float aim) const;
    std::string LastResult() const;

    Driver& driver_;
    BattingStyle style_;
    int scene_ = 0;
    engine::Ref<MatchReferee> match_;
};

}  // namespace test
