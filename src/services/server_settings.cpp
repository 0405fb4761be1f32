/*
 * Keeps three layers of settings in step: the live table, the player's preferences and the
 * built-in defaults. A refresh either downloads lines of "key,value" into the live table and the
 * preferences, or, within ten minutes of the last successful download, reconciles the live table
 * with the preferences. Readers go through Get, which prefers the live value and falls back on the
 * default. The getters for numbers build on Get.
 */
#include "services/server_settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/debug.h"
#include "engine/base/strings.h"
#include "platform/deployment.h"
#include "platform/preferences.h"
#include "services/content/download.h"

namespace {

using platform::Prefs;
using Table = ServerSettings::Table;

constexpr char kVersion[] = "version";
constexpr RefreshThrottle kThrottle{.preference = "ServerSettingDownloadTime", .minutes = 10};
/// The table is saved after every ball, so a runaway file must not be allowed to swell it.
constexpr size_t kMostEntries = 256;

// Gives null for an absent key. The pointer leads into the table, so it must not be kept once an
// entry is added.
template <class AnyTable>
auto* Find(AnyTable& table, std::string_view key) {
    const auto entry = std::ranges::find(table, key, &Table::value_type::first);
    return entry == table.end() ? nullptr : &entry->second;
}

/// A key this build does not know gets a prefix, or the server could overwrite any of the player's
/// preferences.
std::string PreferenceName(const std::string& key) {
    return Find(ServerSettings::standardSettings, key) ? key : "server." + key;
}

// Empty when the live table has no version or one that is no integer.
std::optional<int> LiveVersion() {
    const std::string* version = Find(ServerSettings::settings, kVersion);
    return version ? engine::ParseInt(*version) : std::nullopt;
}

// Merges rather than replaces: keys the file leaves out keep their values. The line "adv,false"
// sets adv to false, and cells after the second are ignored.
void TakeFromServer(const std::string& text) {
    Table& live = ServerSettings::settings;
    for (const std::string& line : engine::Split(text, '\n')) {
        const auto cells = engine::Split(line, ',');
        if (cells.size() < 2) continue;
        if (std::string* value = Find(live, cells[0])) {
            *value = cells[1];
        } else if (live.size() < kMostEntries) {
            live.emplace_back(cells[0], cells[1]);
        } else {
            // A full table still takes new values for keys it has. A new key is skipped here,
            // before it can reach the preferences.
            continue;
        }
        Prefs().SetString(PreferenceName(cells[0]), cells[1]);
    }
    Prefs().SetInt("ServerSettingVersion", LiveVersion().value_or(0));
    kThrottle.MarkRefreshed();
}

void TakeFromPreferences() {
    const auto live = LiveVersion();
    const auto stored = engine::ParseInt(Prefs().GetString(kVersion));
    // Decided before the loop, which may rewrite the stored version. With live 3 and stored 2, the
    // live values overwrite the preferences. With equal versions, or one that cannot be read, the
    // preferences win and only missing ones are filled from the live table.
    const bool liveIsNewer = live && stored && *stored < *live;
    for (auto& [key, value] : ServerSettings::settings) {
        const std::string name = PreferenceName(key);
        if (liveIsNewer || !Prefs().HasKey(name)) Prefs().SetString(name, value);
        value = Prefs().GetString(name, value);
    }
}

// Takes the address by value, so the routine owns its copy while it waits for the download.
engine::Routine Refresh(std::string url, std::function<void()> afterDownload) {
    if (kThrottle.IsDue()) {
        platform::HttpResponse answer;
        const platform::HttpRequest request{url};
        co_await Download(request, answer);
        // A failed download leaves the live values and the throttle's mark as they were.
        if (answer.Ok()) TakeFromServer(answer.body);
    } else {
        TakeFromPreferences();
    }
    if (afterDownload) afterDownload();
}

}  // namespace

// Also the list of keys that PreferenceName stores without a prefix: adding a key here moves its
// preference from "server.key" to "key".
const Table ServerSettings::standardSettings = {
    {kVersion, "2"},
    {PLAKC, "false"},
    {ADVERTS, "true"},
    {ADMODULUS, "1"},
    {SUPERSONIC, "9e2f07ab"},
    {ADMOB, "unit-5832064957310428/9167203846"},
    {FYBER, "86175"},
    {FLYMOB, "362814"},
    {FLYMOBPRIORITY, "true"},
    {FLYMOBREQUESTPERCENT, "0.1"},
    {ADOVERMODULUS, "2"},
    {MATCHESBEFOREADSINGAME, "3"},
    {INNINGSBEFOREFIRSTAD, "0"},
    {COINSMULTIPLIER, "2"},
    {ADSAFTERMATCHMODULO, "2"},
    {BATTERHIGHSCORETHRESHOLD, "30"},
    {CROSSPROMOMODULO, "2"},
    {CROSSPROMOMODULOOFFSET, "1"},
    {APPLOVIN, "true"},
};

// A key found in neither table throws, so a misspelt name shows up at its first use.
std::string ServerSettings::Get(std::string_view key) {
    if (const std::string* value = Find(settings, key)) return *value;
    const std::string* standard = Find(standardSettings, key);
    if (!standard) throw std::out_of_range(fmt::format("There is no server setting \"{}\"", key));
    Debug::LogError(fmt::format("FAIL Get: {} : {}", key, *standard));
    return *standard;
}

int ServerSettings::GetInt(std::string_view key) {
    return engine::ParseInt(Get(key)).value_or(0);
}

int ServerSettings::GetIntOne(std::string_view key) {
    if (const int value = GetInt(key); value != 0) return value;
    Debug::LogError(fmt::format("Set IntOne for {}", key));
    return 1;
}

std::string ServerSettings::ContentURL(std::string_view path) {
    std::string host = platform::Deployment().Text("content.host");
    // Paths begin with a slash, so one at the end of the host is removed to avoid a double one.
    if (host.ends_with('/')) host.pop_back();
    return host.append(path);
}

engine::Routine ServerSettings::DownloadSettings(std::function<void()> afterDownload) const {
    return Refresh(settingsURL, std::move(afterDownload));
}
