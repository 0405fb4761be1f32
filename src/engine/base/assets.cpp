/*
 * Locates and reads files in the assets folder beside the executable, found through Linux's
 * /proc/self/exe.
 */
#include "engine/base/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::string AssetPath(std::string_view name) {
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / name;
}

bool AssetExists(std::string_view name) {
    std::error_code ignored;
    // With the error code, a failed lookup gives false instead of throwing.
    return std::filesystem::is_regular_file(AssetPath(name), ignored);
}

std::string ReadAsset(std::string_view name) {
    std::ifstream file(AssetPath(name), std::ios::binary);
    // A stream can open a directory on Linux, so AssetExists must confirm a regular file.
    if (!file || !AssetExists(name)) throw std::runtime_error("Missing asset: " + std::string(name));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace engine
