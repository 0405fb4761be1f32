#pragma once

#include "frontend/widgets/kestbar.h"

/// Asks for a store rating once after each title, when the player is at their happiest.
class StoreRatingAsk : public engine::Component {
public:
    engine::Ref<Kestbar> kestBar;
    /// In frames.
    int waitTime = 13;

    void OnUpdate() override;
};
