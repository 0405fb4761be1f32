/*
 * Keeps each setting as an integer in the device preferences under its own name, so a change made
 * here is what the next reader of that name gets. The sDelete functions change the player's
 * profile instead, and save it in the same call.
 */
#include "frontend/settings/settings_options.h"

#include <algorithm>

#include "data/debug.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "profile/save_load.h"

using platform::Prefs;

int SettingsOptions::GetSettingValue(std::string_view name, int defaultValue) {
    // The default is written back, so only the first read of a missing setting logs.
    // IsSettingActive reads through here too, and so stores 0 for a name it does not find.
    if (!Prefs().HasKey(name)) {
        Debug::LogError("NO SETTING FOUND WITH NAME " + std::string(name));
        Prefs().SetInt(name, defaultValue);
    }
    return Prefs().GetInt(name, defaultValue);
}

bool SettingsOptions::IsSettingActive(std::string_view name) {
    return GetSettingValue(name, 0) == 1;
}

void SettingsOptions::ToggleSettingValue(std::string_view name) {
    Prefs().SetInt(name, Prefs().GetInt(name) == 1 ? 0 : 1);
}

void SettingsOptions::ToggleSettingValue(std::string_view name, const std::vector<int>& options) {
    if (options.empty()) return;
    const auto stored = std::ranges::find(options, Prefs().GetInt(name));
    // With options {0, 1, 2}, a stored 2 is at position 2 and wraps to 0. A stored 7 is not found,
    // counts as position 0 and moves on to 1.
    const size_t position = stored == options.end() ? 0 : stored - options.begin();
    Prefs().SetInt(name, options[(position + 1) % options.size()]);
}

void SettingsOptions::SetSettingValue(std::string_view name, int value) {
    Prefs().SetInt(name, value);
}

void SettingsOptions::SetSettingValue(std::string_view name, int value, const std::vector<int>& options) {
    // `options` must not be empty: at(0) throws when there is no first value to fall back on.
    Prefs().SetInt(name, std::ranges::count(options, value) > 0 ? value : options.at(0));
}

void SettingsOptions::sDeleteAllTournaments() {
    PlayerData::DeleteAllTournaments();
    SaveLoad::Save();
}

void SettingsOptions::sDeleteTournament(int id) {
    PlayerData::DeleteTournament(id);
    SaveLoad::Save();
}

void SettingsOptions::sDeleteSequence(const std::string& id) {
    PlayerData::DeleteSequenceMatches(id);
    SaveLoad::Save();
}

void SettingsOptions::sDeleteSaveData() {
    SaveLoad::FreshNewSave();
}
