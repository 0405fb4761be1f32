#pragma once

#include "engine/scene/object.h"

/// Opens the menu once start-up has nothing more to load and nothing more to say.
class LeaveStart : public engine::Component {
public:
    void OnStart() override { Run(WaitAndLeave()); }

private:
    /// Long enough for the start-up's last message, the thank-you gift, to have had its turn.
    static constexpr int kLeastFrames = 24;

    engine::Routine WaitAndLeave();
};
