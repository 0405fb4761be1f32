#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/math.h"

namespace app {

struct Flags {
    /// Empty for the user's own.
    std::string dataFolder;
    std::string settingsFile;
    engine::PixelSize size{1280, 720};
    bool fullscreen = false;
    std::optional<uint64_t> seed;
    /// Turns on the keys that only the game's developers use.
    bool developer = false;
};

/// Nothing when the command line only asked for help or the version, which is then printed.
/// Throws with one line on a bad flag.
std::optional<Flags> ParseFlags(int argc, const char* const* argv);

}  // namespace app
