/*
 * Sets up and tears down the state that one run of the game shares, and steps the engine frame by
 * frame. Run is built before the engine and destroyed after it.
 */
#include "app/game.h"

#include <random>

#include "app/clients.h"
#include "engine/base/random.h"
#include "engine/input/input_feed.h"
#include "platform/client.h"
#include "platform/data_folder.h"
#include "platform/deployment.h"
#include "platform/preferences.h"
#include "scenes/catalog.h"

namespace app {

Game::Run::Run(const Flags& flags) {
    // The overlay goes in before the clients are installed, as they take their options from the
    // deployment settings.
    if (!flags.settingsFile.empty()) {
        platform::Deployment().Overlay(platform::ReadFile(flags.settingsFile), flags.settingsFile);
    }
    platform::OpenDataFolder(flags.dataFolder.empty() ? platform::DefaultDataFolder()
                                                      : platform::Path(flags.dataFolder));
    engine::Random() = engine::RandomSource(flags.seed ? *flags.seed : std::random_device{}());
    InstallClients();
    if (flags.developer) engine::InputFeed::EnableDeveloperKeys();
}

// engine_ is already gone here, so nothing in it loses its state early, and preferences are
// written before the reset.
Game::Run::~Run() {
    platform::Prefs().Save();
    engine::ResetRunState();
}

Game::Game(const Flags& flags) : run_(flags), engine_(scenes::Catalog(), platform::PollClients) {
    engine::Scenes::Load("Start");
}

void Game::RunFrame() {
    engine_.RunFrame();
    platform::Prefs().Save();
}

}  // namespace app
