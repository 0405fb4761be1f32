/*
 * Moves the profile between `PlayerData` and disk. Saving takes a snapshot with `CurrentProfile`,
 * serializes it and replaces the file; loading parses the file in `Read` and hands the result to
 * `Adopt`. The per-run flags describe the profile's own file: `LoadFromFile` sets them, and
 * `SaveToFile` obeys them when it decides whether to overwrite and whether to keep a copy first.
 * Other paths are read and written without touching the flags.
 */
#include "profile/save_load.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "data/debug.h"
#include "engine/base/strings.h"
#include "engine/base/wall_clock.h"
#include "platform/data_folder.h"
#include "profile/player_data.h"
#include "profile/profile_file.h"
#include "services/server_settings.h"

namespace {

using Section = ProfileFile::Section;

constexpr const char* kIoFailure = "Corrupted file: ";
constexpr const char* kFormatFailure = "COULDNT SERIALIZE TOURNAMENT DATA, its all lost, sorry!: ";

// Log prefixes for one section, by direction.
struct LogTags {
    const char* writing;
    const char* reading;
};

LogTags TagsOf(Section section) {
    switch (section) {
        case Section::Tournaments: return {"ERROR CURTOU: ", "ERROR: CT "};
        case Section::Statistics: return {"ERROR: STATS ", "ERROR: ST "};
        case Section::Experience: return {"ERROR: XP ", "ERROR: XP "};
        case Section::Achievements: return {"ERROR: ACH ", "ERROR: AC "};
        case Section::PurchasedTeams: return {"ERROR: PT ", "ERROR: PT "};
        case Section::Level: return {"ERROR: LVL ", "ERROR: LV "};
        case Section::TournamentsWon: return {"ERROR: TW ", "ERROR: TW "};
        case Section::Trophies: return {"ERROR: TR ", "ERROR: TR "};
        case Section::OldCodes: return {"ERROR: UC ", "ERROR: UC "};
        case Section::Series: return {"ERROR: SBC ", "ERROR: SBC "};
        case Section::Codes: return {"ERROR: UCS ", "ERROR: UCS "};
        case Section::Squad: return {"ERROR: SQ ", "ERROR: SQ "};
        case Section::Settings: break;
    }
    return {"ERROR: SERVERSETTINGS ", "ERROR: SERVERSETTINGS "};
}

/// The profile file holds something that the profile in memory lacks, so it must be copied before a save.
bool& copyIsOwed = engine::PerRun(false);
/// The profile in memory has been read from the profile file or written to it.
bool& isInStep = engine::PerRun(false);
/// The device would not give up the file, so the profile in memory is only a stand-in. The file may well be
/// readable next time and is not saved over unless the player replaces it.
bool& isOutOfReach = engine::PerRun(false);
/// What the last save had to leave out. A fault that lasts costs one copy, not one for every ball.
auto& lastRefusals = engine::PerRun<ProfileFile::Faults>();

/// Runs `work`, and logs an I/O failure.
template <class Work>
bool Attempt(Work work) {
    // An I/O failure skips the rest of `work`, so state that is updated after a risky step keeps
    // its old value.
    try {
        work();
        return true;
    } catch (const platform::IoError& error) {
        Debug::LogError(kIoFailure + std::string(error.what()));
        return false;
    }
}

// A failure to move or write the copy is left to the caller's `Attempt`, which then gives up
// before the original is overwritten.
void KeepBrokenCopy() {
    const std::string copy = SaveLoad::DatedPath("BROKEN");
    std::string bytes;
    try {
        bytes = platform::ReadFile(SaveLoad::filePath());
    } catch (const platform::IoError&) {
        // What cannot be read can still be moved out of harm's way.
        platform::SetAside(SaveLoad::filePath(), copy);
        return;
    }
    platform::ReplaceFile(copy, bytes);
}

// An empty `file` with `isMalformed` false means that the device failed. `LoadFromFile` treats the
// two failures differently, so they must stay distinct.
struct Reading {
    /// Empty when the device failed or the file is malformed.
    std::optional<ProfileFile> file;
    bool isMalformed = false;
};

/// Logs everything that is wrong with the file.
Reading Read(const std::string& path) {
    std::string bytes;
    if (!Attempt([&] { bytes = platform::ReadFile(path); })) return {};
    try {
        ProfileFile file = ProfileFile::Parse(bytes);
        // Faulty sections are logged but do not fail the reading: the file is returned with
        // defaults in their place.
        for (const auto& [section, problem] : file.faults) Debug::LogError(TagsOf(section).reading + problem);
        return {std::move(file)};
    } catch (const nrbf::FormatError& error) {
        Debug::LogError(kFormatFailure + std::string(error.what()));
        return {.isMalformed = true};
    }
}

ProfileFile CurrentProfile() {
    // Members held by `shared_ptr` are shared with `PlayerData`, not cloned. The snapshot keeps
    // the old records alive when `Adopt` points `PlayerData` at others.
    return {.version = PlayerData::version,
            .credits = PlayerData::credits,
            .hasDisabledAds = PlayerData::hasDisabledAds,
            .unlockedTeams = PlayerData::unlockedTeams,
            .currentTournaments = PlayerData::currentTournaments,
            .statistics = PlayerData::statistics,
            .xpa = PlayerData::xpa,
            .ach = PlayerData::ach,
            .purchasedTeams = PlayerData::purchasedTeams,
            .level = PlayerData::level,
            .tournamentsWon = PlayerData::tournamentsWon,
            .trophies = PlayerData::trophies,
            .codesUsed = PlayerData::codesUsed,
            .currentSequenceMatches = PlayerData::currentSequenceMatches,
            .codesUsed_new = PlayerData::codesUsed_new,
            .squadVersion = PlayerData::squadVersion,
            .squadData = "",
            .settings = ServerSettings::settings};
}

void Adopt(ProfileFile file) {
    // A file of version 0 or less holds nothing but its version, so the credits, advert flag,
    // teams and tournaments in memory are kept. The file's version is not adopted; the next save
    // writes `PlayerData::version`.
    if (file.Has(Section::Tournaments)) {
        PlayerData::credits = file.credits;
        PlayerData::hasDisabledAds = file.hasDisabledAds;
        PlayerData::unlockedTeams = std::move(file.unlockedTeams);
        PlayerData::currentTournaments = std::move(file.currentTournaments);
    }
    PlayerData::statistics = file.statistics;
    PlayerData::xpa = file.xpa;
    PlayerData::ach = file.ach;
    PlayerData::purchasedTeams = std::move(file.purchasedTeams);
    PlayerData::level = file.level;
    PlayerData::tournamentsWon = std::move(file.tournamentsWon);
    PlayerData::trophies = std::move(file.trophies);
    PlayerData::codesUsed = std::move(file.codesUsed);
    PlayerData::currentSequenceMatches = std::move(file.currentSequenceMatches);
    PlayerData::codesUsed_new = std::move(file.codesUsed_new);
    PlayerData::squadVersion = file.squadVersion;
    PlayerData::squadData = std::move(file.squadData);
    // A file below version 13 has no settings, and a faulty section has been reset to an empty
    // table. Both cases take the standard settings instead.
    const bool hasSettings = file.Has(Section::Settings) && !file.faults.contains(Section::Settings);
    ServerSettings::settings = hasSettings ? file.settings : ServerSettings::standardSettings;

    // From version 8 on, or with no achievements stored, the new format is loaded. A version 5
    // file with achievements goes to the retry instead. `file.ach` was copied above, not moved, so
    // it is still usable here.
    if (file.Has(Section::Trophies) || file.ach->achievements.empty()) {
        file.ach->LoadNewAchievementFormat();
    } else {
        file.ach->RetryAchievements();
    }
}

}  // namespace

std::string SaveLoad::filePath() {
    return platform::DataFolder() / "KXVBsavefile.kxvb";
}

std::string SaveLoad::ShortDate(int64_t time) {
    const auto date = engine::WallClock::Local(time);
    return fmt::format("{:02}/{:02}/{}", date.month, date.day, date.year);
}

std::string SaveLoad::DatedPath(std::string_view kind) {
    // Slashes would act as folder separators in a file name, so 12/31/2025 becomes 12-31-2025.
    const auto date = engine::ReplaceAll(ShortDate(engine::WallClock::Now()), "/", "-");
    const auto time = engine::WallClock::Utc();
    return platform::UnusedName(platform::DataFolder() /
                                fmt::format("KXVBsavefile_{}_{}_{:02}-{:02}-{:02}.kxvb", kind, date,
                                            time.hour, time.minute, time.second));
}

bool SaveLoad::Save() {
    return SaveToFile(filePath());
}

bool SaveLoad::SaveToFile(const std::string& path) {
    ProfileFile file = CurrentProfile();
    const std::string bytes = file.Serialize();
    for (const auto& [section, problem] : file.faults) Debug::LogError(TagsOf(section).writing + problem);
    // A file elsewhere is not the profile, so neither the guards nor the flags below apply to it.
    if (path != filePath()) return Attempt([&] { platform::ReplaceFile(path, bytes); });

    if (isOutOfReach) {
        Debug::LogError("Not saving over " + path + ", which could not be read");
        platform::onWriteFailed.Raise();
        return false;
    }
    // A refused section may still be intact in the file on disk. If Trophies is refused twice with
    // the same message, only the first save asks for a copy. A save without faults empties
    // `lastRefusals`, so the same fault coming back later asks again.
    if (!file.faults.empty() && file.faults != lastRefusals) copyIsOwed = true;
    lastRefusals = file.faults;
    return Attempt([&] {
        // The copy must come before the replacement. If it fails, `copyIsOwed` stays set and the
        // file is untouched; once it succeeds, a failed replacement does not cost a second copy at
        // the next save.
        if (copyIsOwed && platform::FileExists(path)) KeepBrokenCopy();
        copyIsOwed = false;
        platform::ReplaceFile(path, bytes);
        isInStep = true;
    });
}

bool SaveLoad::Load() {
    return LoadFromFile(filePath());
}

bool SaveLoad::LoadFromFile(const std::string& path) {
    if (!platform::FileExists(path)) return false;
    auto [file, isMalformed] = Read(path);
    if (path == filePath()) {
        // Sections that fell back to defaults exist only in the file, so even a partly good
        // reading owes a copy.
        copyIsOwed = !file || !file->faults.empty();
        // Once in step, memory holds the real profile, and a later device failure must not block
        // saving. With a first load that fails on the device, `isInStep` and `isMalformed` are
        // both false, and the file becomes out of reach.
        isInStep |= file.has_value();
        isOutOfReach = !isInStep && !isMalformed;
        // `file` is empty here, so the fresh profile is not overwritten by `Adopt`, and the result
        // is false even when the new save succeeds.
        if (isMalformed) CreateBackUpAndSaveNew();
    }
    if (file) Adopt(std::move(*file));
    return file.has_value();
}

SaveLoad::Restoration SaveLoad::Restore(const std::string& path) {
    auto file = Read(path).file;
    if (!file) return Restoration::NotAProfile;
    // The backup is written from memory before anything changes, so a failure here needs no
    // undoing.
    if (!SaveToFile(DatedPath("BACKUP"))) return Restoration::NotSaved;
    ProfileFile before = CurrentProfile();
    Adopt(std::move(*file));
    // Choosing a file to restore counts as the player replacing the profile, and `Save` would
    // refuse while the flag is set. A failed save puts back both the flag and the earlier profile.
    const bool wasOutOfReach = std::exchange(isOutOfReach, false);
    if (Save()) return Restoration::Done;
    isOutOfReach = wasOutOfReach;
    Adopt(std::move(before));
    return Restoration::NotSaved;
}

bool SaveLoad::BackupSave() {
    // The file is read in full before the replacement starts, so a failed read leaves the older
    // backup intact.
    return Attempt([] {
        platform::ReplaceFile(platform::DataFolder() / "KXVBsavefile_BACKUP.kxvb",
                              platform::ReadFile(filePath()));
    });
}

bool SaveLoad::CreateBackUpAndSaveNew() {
    // Without a copy, neither the file nor the profile in memory is reset.
    if (!Attempt(KeepBrokenCopy)) return false;
    // Cleared so that the save below does not make a second copy.
    copyIsOwed = false;
    return FreshNewSave();
}

// Lifts the out-of-reach block, but a copy still owed is made by `Save` before it overwrites the
// file.
bool SaveLoad::FreshNewSave() {
    PlayerData::SetupNewPlayerSave();
    isOutOfReach = false;
    return Save();
}
