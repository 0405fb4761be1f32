#pragma once

#include "engine/scene/object.h"

class BatHit;

/// Shows `marker` over a spot on the field for as long as it is time to touch it.
class TouchPointer : public engine::Component {
public:
    enum class Moment { BallOnItsWay, BallInReach };

    Moment moment = Moment::BallInReach;
    engine::Ref<BatHit> batter;
    /// A widget centred on its canvas.
    engine::Ref<engine::Object> marker;
    /// The heading of the stroke, and how far from the bat the spot lies.
    float aim = 0;
    float distance = 5;

    void OnLateUpdate() override;
};
