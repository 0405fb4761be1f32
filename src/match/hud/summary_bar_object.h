#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/text.h"

/// A panel that shows for a while. Whoever begins it calls `Tick` once a frame.
class SummaryBarObject : public engine::Component {
public:
    engine::Ref<engine::Object> parent;
    float showTime = 5;
    std::vector<engine::Ref<engine::Text>> textMesh;

    /// Nothing for a line that the panel lacks.
    void SetText(std::string text, int index);
    void Begin();
    void Tick();
    void Finish();
    bool Alive() const { return parent->IsActive(); }

private:
    float currentTime_ = -1;
};
