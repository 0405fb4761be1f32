#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

/// Steps a setting through its values and shows the current one.
class ButtonToggleSetting : public engine::Component {
public:
    std::string settingName;
    std::vector<int> options{0, 1};
    /// By stored value. The defaults suit the mute settings, where 1 is silence.
    std::vector<std::string> toggleOptionStrings{"ON", "OFF"};
    engine::Ref<engine::Text> valueText;

    void Toggle();
    void Change(int value);

    void OnCreate() override { ShowValue(); }

private:
    void Refresh();
    void ShowValue();
};
