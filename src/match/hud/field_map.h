#pragma once

#include <vector>

#include "match/rules/match_referee.h"

/// The field from above, turned the way the camera faces. The deep fielders are off the screen while the
/// player aims, so this is where he finds the gaps.
class FieldMap : public engine::Component {
public:
    engine::Ref<MatchReferee> referee;
    /// One for each of the captain's figures.
    std::vector<engine::Ref<engine::Object>> fielderDots;
    engine::Ref<engine::Object> ballDot;
    /// Turned about the batter; it points up when it is not turned.
    engine::Ref<engine::Object> aimLine;
    /// Canvas units to one of the field's.
    float scale = 1;

    void OnLateUpdate() override;
};
