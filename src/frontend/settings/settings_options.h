#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The player's settings: integers in the device preferences. A setting is active when it is 1.
class SettingsOptions {
public:
    /// A missing setting is logged and stored as `defaultValue`.
    static int GetSettingValue(std::string_view name, int defaultValue);
    static bool IsSettingActive(std::string_view name);

    static void ToggleSettingValue(std::string_view name);
    /// Steps to the next of `options`, round and round; a value that is not among them counts as the first.
    static void ToggleSettingValue(std::string_view name, const std::vector<int>& options);
    static void SetSettingValue(std::string_view name, int value);
    /// A value that is not among `options` is stored as the first of them.
    static void SetSettingValue(std::string_view name, int value, const std::vector<int>& options);

    // Each of these saves the profile.
    static void sDeleteAllTournaments();
    static void sDeleteTournament(int id);
    static void sDeleteSequence(const std::string& id);
    static void sDeleteSaveData();
};
