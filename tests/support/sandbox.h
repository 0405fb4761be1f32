#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace test {

/// A folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const platform::Path& Path() const { return path_; }

private:
    platform::Path path_;
};

/// Where a file of tests/fixtures lies.
platform::Path Fixture(const std::string& name);

/// A run without scenes: fresh statics, an empty data folder, a seeded random source, a stopped wall clock
/// and a captured log.
class Sandbox {
public:
    explicit Sandbox(uint64_t seed = 1);
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    /// Forgets everything but the data folder, as closing and opening the game does.
    void Restart();

    const platform::Path& Folder() const { return folder_.Path(); }
    bool Logged(std::string_view part) const;

    std::vector<std::string> log;
    std::vector<std::string> openedAddresses;
    int64_t now = 1'780'000'000;

private:
    void Start();

    TemporaryFolder folder_;
    uint64_t seed_;
};

}  // namespace test
