/*
 * Changes a named setting by a button and shows the label of its value. Toggle and Change both
 * store first and then refresh, because the label is read back from the store.
 */
#include "frontend/settings/button_toggle_setting.h"

#include "engine/scene/object.h"
#include "frontend/settings/settings_options.h"
#include "frontend/settings/sound_settings.h"

void ButtonToggleSetting::Toggle() {
    SettingsOptions::ToggleSettingValue(settingName, options);
    Refresh();
}

void ButtonToggleSetting::Change(int value) {
    SettingsOptions::SetSettingValue(settingName, value, options);
    Refresh();
}

void ButtonToggleSetting::Refresh() {
    for (ToggleSoundSetting* sound : Self().GetAll<ToggleSoundSetting>()) sound->Toggle();
    ShowValue();
}

void ButtonToggleSetting::ShowValue() {
    // A stored value that has no label behaves as 0 does everywhere else.
    const size_t value = SettingsOptions::GetSettingValue(settingName, 0);
    // A negative value becomes a huge size_t, so the one comparison catches it too. At least one
    // label is needed, or at throws.
    valueText->text = toggleOptionStrings.at(value < toggleOptionStrings.size() ? value : 0);
}
