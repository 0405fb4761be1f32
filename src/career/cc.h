#pragma once

#include <memory>

#include "career/career.h"
#include "career/save_load.h"

namespace QN {

/// The career controller: holds the one career of the run, across scenes, and keeps its file up to date.
class CC {
public:
    enum class Found { InMemory, InFile, Nothing, OnlyUnreadableFiles };

    /// Null until one is loaded or created.
    static inline auto& career = engine::PerRun<std::shared_ptr<Career>>();

    /// Keeps the career in memory or, without one, loads the first readable career file.
    static Found Setup();
    /// False, and no career, when its file could not be written.
    static bool CreateNewCareer(const std::string& name, int teamID);
    /// A failure is logged and play goes on; the next save tries again.
    static bool Save();
    /// The fingerprint (`Settlement::Fingerprint`) of the career as its file holds it; empty, logged, when
    /// the file cannot be read.
    static std::string SavedFingerprint();
    /// Deletes the career files and the career in memory. Throws `platform::IoError` when a file stays.
    static void ResetCareer();

    static bool CareerExists() { return career != nullptr; }
    /// Both throw when there is no career.
    static Career& Current();
    static QN::Campaign& Campaign() { return Current().campaign; }

private:
    static inline auto& saveLoad_ = engine::PerRun<SaveLoad>();
};

}  // namespace QN
