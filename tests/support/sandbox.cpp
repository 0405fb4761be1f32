/*
 * Sets up an isolated run: global state is reset, then the random source, clock, address handler
 * and data folder are replaced by ones the test controls. The constructor and Restart share Start,
 * so both begin from the same seed.
 */
#include "support/sandbox.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/assets.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/base/wall_clock.h"
#include "platform/address.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"

namespace test {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp overwrites the six X characters in place, so the final name is read from the same
    // string afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "runchase-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

platform::Path Fixture(const std::string& name) {
    return platform::Path(engine::AssetPath("../fixtures/" + name)).lexically_normal();
}

Sandbox::Sandbox(uint64_t seed) : seed_(seed) {
    engine::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    Start();
}

Sandbox::~Sandbox() {
    engine::ResetRunState();
    engine::SetLogSink({});
}

void Sandbox::Restart() {
    // Saves first, because the reset in Start would lose unsaved preferences.
    platform::Prefs().Save();
    Start();
}

void Sandbox::Start() {
    engine::ResetRunState();
    engine::Random() = engine::RandomSource(seed_);
    // Reads the member at each call, so a test moves time by changing it.
    engine::WallClock::SetSource([this] { return now; });
    platform::SetAddressHandler([this](const std::string& address) { openedAddresses.push_back(address); });
    platform::OpenDataFolder(Folder());
}

bool Sandbox::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return engine::Contains(line, part); });
}

}  // namespace test
