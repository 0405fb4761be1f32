/*
 * Keeps the one data folder of this run together with its preferences. `OpenDataFolder` must come
 * first: `DataFolder`, `DeviceFolder` and `Prefs` throw `std::logic_error` until it has succeeded.
 * `DefaultDataFolder` only works out a path and creates nothing.
 */
#include "platform/data_folder.h"

#include <cstdlib>
#include <optional>

#include "platform/preferences.h"

namespace platform {
namespace {

struct OpenFolder {
    Path path;
    Preferences preferences;
};

auto& openFolder = engine::PerRun<std::optional<OpenFolder>>();

constexpr const char* kDeviceSubfolder = "device";

OpenFolder& Opened() {
    if (!openFolder) throw std::logic_error("no data folder is open");
    return *openFolder;
}

}  // namespace

Path DefaultDataFolder() {
    // A variable that is set but empty counts as unset, here and for `HOME`.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Path(xdg) / "runchase";
    if (const char* home = std::getenv("HOME"); home && *home) return Path(home) / ".local/share/runchase";
    throw IoError("No home folder to save in; name one with --data-dir");
}

void OpenDataFolder(const Path& folder) {
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) throw IoError("Cannot use " + folder.string() + " as the data folder: " + error.message());
    // A folder that cannot be written is still worth playing from; each failed save is reported by itself.
    std::filesystem::create_directory(folder / kDeviceSubfolder, error);
    // Assigned last, so if loading the preferences throws, the folder opened before stays in use.
    openFolder = OpenFolder{folder, Preferences(folder / kDeviceSubfolder / "preferences.json")};
}

const Path& DataFolder() {
    return Opened().path;
}

Path DeviceFolder() {
    return DataFolder() / kDeviceSubfolder;
}

Preferences& Prefs() {
    return Opened().preferences;
}

}  // namespace platform
