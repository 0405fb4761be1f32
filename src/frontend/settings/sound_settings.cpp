/*
 * Starts and stops audio by mute settings, where an active setting means silence.
 */
#include "frontend/settings/sound_settings.h"

#include "frontend/settings/settings_options.h"

void ToggleSoundSetting::Toggle() {
    if (SettingsOptions::IsSettingActive(setting))
        source->Stop();
    else
        source->Play();
}

void SFXCheckSetting::OnEnable() {
    if (SettingsOptions::IsSettingActive(setting))
        source->Stop();
    else if (!source->IsPlaying())
        source->Play();
}

void SetMute::Trigger() {
    engine::AudioListener::SetVolume(SettingsOptions::IsSettingActive("muteAll") ? 0 : 1);
}
