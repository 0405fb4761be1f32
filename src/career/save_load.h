#pragma once

#include <memory>
#include <string>
#include <vector>

namespace QN {

class Career;

/// The career files: those directly in the data folder with "zeze" in their own name, in any case.
class SaveLoad {
public:
    /// Full paths, as of the last listing.
    std::vector<std::string> saveFiles;

    void LoadAllCareerFiles();
    /// The first listed career that can be played, or null. Each file before it is logged and set aside under
    /// a name that no listing finds, so a new career cannot overwrite it.
    std::shared_ptr<Career> LoadLatestCareer();
    /// False for no career. Throws `platform::IoError`.
    bool SaveCareer(const Career* career);
    /// The career as its file holds it. Throws when the file cannot be read.
    std::shared_ptr<Career> ReadSaved(const Career& career) const;
    /// Throws `platform::IoError`.
    void DeleteAllCareers();

private:
    /// Most saves follow a balance check that changed nothing; those need not touch the disk.
    std::string lastSavedJson_;
};

}  // namespace QN
