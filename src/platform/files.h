#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/per_run.h"

namespace platform {

using Path = std::filesystem::path;

/// The device failed to read or write. The message names the file and the reason.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raised whenever something could not be stored, so that the player can be told.
inline auto& onWriteFailed = engine::PerRun<engine::Event<>>();

/// What a file is written as, beside it, before it takes the file's place. It holds no part of the real name,
/// so nothing that looks for saves by name can take it for one.
inline constexpr std::string_view kTemporaryName = ".writing.tmp";

bool FileExists(const Path& file);

/// Throws `IoError`.
std::string ReadFile(const Path& file);

/// Writes, flushes and renames: whatever happens, `file` holds either its old bytes or all the new ones.
/// Creates missing folders. Throws `IoError`.
void ReplaceFile(const Path& file, std::string_view bytes);

/// Throws `IoError`; a file that is already gone is no error.
void RemoveFile(const Path& file);

/// The files directly in `folder`, sorted by name, without any that an interrupted `ReplaceFile` left behind.
std::vector<Path> ListFiles(const Path& folder);

/// `wanted` when nothing has that name yet, else the same with "_2", "_3"... before the extension.
Path UnusedName(const Path& wanted);

/// Renames a damaged file to an unused name like `wanted` and returns that name. Throws `IoError`.
Path SetAside(const Path& file, const Path& wanted);

}  // namespace platform
