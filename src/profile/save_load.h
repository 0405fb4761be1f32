#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Keeps `PlayerData` in the data folder. Nothing here throws: a failure is logged and gives false, and no
/// profile is overwritten or reset because of one until a copy of it has been kept.
class SaveLoad {
public:
    enum class Restoration { Done, NotAProfile, NotSaved };

    static std::string filePath();
    /// "12/31/2025", in local time.
    static std::string ShortDate(int64_t time);
    /// An unused path for a dated copy; `kind` is "BACKUP" or "BROKEN".
    static std::string DatedPath(std::string_view kind);

    static bool Save();
    static bool SaveToFile(const std::string& path);

    /// False when there is no profile file or it cannot be read. A malformed one is copied aside and replaced
    /// by a fresh profile. One that the device fails to read stays, and is not saved over by a blank profile.
    static bool Load();
    /// Any file but the profile's own leaves the profile as it is when it cannot be read.
    static bool LoadFromFile(const std::string& path);

    /// Keeps a dated backup of the profile, then replaces it by that file. A failure changes nothing.
    static Restoration Restore(const std::string& path);

    /// Copies the profile file over the one undated backup.
    static bool BackupSave();
    /// Keeps a dated copy of the profile file, then starts afresh.
    static bool CreateBackUpAndSaveNew();
    static bool FreshNewSave();
};
