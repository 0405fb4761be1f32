/*
 * Turns the command line into a Flags value with CLI11, which writes most options straight into
 * the fields. The window's size is taken as text instead and checked by ParseSize once parsing has
 * succeeded.
 */
#include "app/flags.h"

#include <CLI/CLI.hpp>

#include "engine/base/strings.h"

namespace app {
namespace {

engine::PixelSize ParseSize(const std::string& text) {
    constexpr int kLeast = 200, kMost = 8192;
    const auto sides = engine::Split(text, 'x');
    // Text that is not a number becomes 0, which is below the least side and so fails the check
    // that follows.
    const engine::PixelSize size{engine::ParseInt(sides.front()).value_or(0),
                                 engine::ParseInt(sides.back()).value_or(0)};
    // Clamping changes only a size out of range: 100x720 becomes 200x720 and is refused. The sides
    // are counted too, since a lone "800" is both front and back and would pass as 800x800.
    if (sides.size() != 2 || glm::clamp(size, kLeast, kMost) != size) {
        throw std::runtime_error("--size takes WxH, each from 200 to 8192, not \"" + text + "\"");
    }
    return size;
}

}  // namespace

std::optional<Flags> ParseFlags(int argc, const char* const* argv) {
    Flags flags;
    std::string size = "1280x720";
    CLI::App parser("Run Chase: a limited-overs cricket game");
    parser.set_version_flag("--version", "Run Chase " RUNCHASE_VERSION);
    parser.add_option("--data-dir", flags.dataFolder, "Where saves are kept (default: your XDG data folder)")
        ->type_name("DIR");
    parser.add_option("--settings", flags.settingsFile, "JSON laid over the bundled settings.json")
        ->type_name("FILE");
    parser.add_option("--size", size, "The window's size (default: 1280x720)")->type_name("WxH");
    parser.add_flag("--fullscreen", flags.fullscreen, "Fill the screen");
    parser.add_option("--seed", flags.seed, "Fixes every random draw")->type_name("N");
    parser.add_flag(
        "--developer", flags.developer,
        "Developers' keys: R calls the next ball at any moment; on the career's home, W plays the "
        "next match by chance and F tries the card draws");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for help and version. A bad flag raises another type, which passes
        // through to the caller.
        parser.exit(request);
        return std::nullopt;
    }
    flags.size = ParseSize(size);
    return flags;
}

}  // namespace app
