#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text_field.h"

/// The panel that redeems a typed credit code.
class ApplyCreditCode : public engine::Component {
public:
    engine::Ref<engine::TextField> codeField;
    engine::Ref<engine::Object> invalidCode;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Object> acceptedCode;

    /// Redeems what stands in `codeField` and empties it.
    void Trigger() override;
    void RewardComplete(int amount);
};
