#pragma once

#include <string>

#include "engine/audio/audio_source.h"

/// Beside a `ButtonToggleSetting`: starts or stops a source as the button changes its setting.
class ToggleSoundSetting : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;
    std::string setting = "MuteSFX";

    void Toggle();
};

/// Brings a source in line with its setting whenever this is enabled.
class SFXCheckSetting : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;
    std::string setting = "MuteSFX";

    void OnEnable() override;
};

/// Applies "muteAll" when it starts and when triggered.
class SetMute : public engine::Component {
public:
    void Trigger() override;
    void OnStart() override { Trigger(); }
};
