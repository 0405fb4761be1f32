/*
 * Reads, replaces, lists and renames whole files, turning failed system calls into `IoError`. A
 * replacement is written to a temporary file in the same folder and then renamed over the target.
 * `ListFiles` skips that temporary name, and `SetAside` relies on `UnusedName` so that its rename
 * overwrites nothing it has seen.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at each call, so `errno` is taken before formatting can change
// it.
[[noreturn]] void Fail(std::string_view action, const Path& file, int code = errno) {
    throw IoError(fmt::format("Cannot {} {}: {}", action, file.string(), std::strerror(code)));
}

// Closes the file on every way out, exceptions included. Copying is forbidden because two owners
// would close the same number twice.
class Descriptor {
public:
    Descriptor(const Path& file, int flags) : id_(::open(file.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (id_ >= 0) ::close(id_);
    }
    operator int() const { return id_; }

private:
    int id_;
};

void WriteThenRename(const Path& temporary, const Path& file, std::string_view bytes) {
    const Descriptor out(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (out < 0) Fail("write", file);
    while (!bytes.empty()) {
        const ssize_t written = ::write(out, bytes.data(), bytes.size());
        // An interrupted call is simply tried again with the same bytes; a short write drops only
        // the part that was written.
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) bytes.remove_prefix(written);
    }
    // The flush must come first, or the new name could point to bytes that have not reached the
    // disk.
    if (::fsync(out) != 0 || ::rename(temporary.c_str(), file.c_str()) != 0) Fail("write", file);
}

}  // namespace

bool FileExists(const Path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::string ReadFile(const Path& file) {
    const Descriptor in(file, O_RDONLY);
    if (in < 0) Fail("read", file);
    std::string bytes;
    char buffer[1 << 16];
    while (const ssize_t count = ::read(in, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
}

void ReplaceFile(const Path& file, std::string_view bytes) {
    // In the same folder, because a rename cannot cross file systems. The folder has just this one
    // temporary name, so two replacements in it must not overlap.
    const Path temporary = file.parent_path() / kTemporaryName;
    std::error_code ignored;
    // A failure here needs no check: opening the temporary file then fails and reports it.
    fs::create_directories(file.parent_path(), ignored);
    try {
        WriteThenRename(temporary, file, bytes);
    } catch (const IoError&) {
        ::unlink(temporary.c_str());
        onWriteFailed.Raise();
        throw;
    }
}

void RemoveFile(const Path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) Fail("delete", file);
}

std::vector<Path> ListFiles(const Path& folder) {
    std::vector<Path> files;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list.
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.is_regular_file(ignored) && entry.path().filename() != kTemporaryName)
            files.push_back(entry);
    }
    std::ranges::sort(files);
    return files;
}

Path UnusedName(const Path& wanted) {
    Path name = wanted;
    for (int n = 2; FileExists(name); ++n) {
        // Built from `wanted` each time, so suffixes do not pile up: "a.dat" leads to "a_2.dat",
        // then "a_3.dat".
        name.replace_filename(fmt::format("{}_{}{}", wanted.stem().string(), n, wanted.extension().string()));
    }
    return name;
}

Path SetAside(const Path& file, const Path& wanted) {
    const Path name = UnusedName(wanted);
    if (::rename(file.c_str(), name.c_str()) != 0) Fail("set aside", file);
    return name;
}

}  // namespace platform
