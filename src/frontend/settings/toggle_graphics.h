#pragma once

#include "engine/ui/text.h"

/// Applies the stored graphics level when it starts; `Trigger` steps through Low, Med and High.
class ToggleGraphics : public engine::Component {
public:
    /// Optional.
    engine::Ref<engine::Text> text;

    void Trigger() override;
    void OnStart() override;

private:
    void Apply();

    int currentOption_ = 0;
};
