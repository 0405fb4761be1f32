#pragma once

#include "app/flags.h"
#include "engine/engine.h"

namespace app {

/// One run of the game, from the Start scene on, with or without a window to show it in.
class Game {
public:
    /// Throws with one line when the settings or the data folder cannot be used.
    explicit Game(const Flags& flags);

    void RunFrame();
    engine::Engine& Engine() { return engine_; }

private:
    /// Opens the data folder and the services, and when the run ends returns every static to its first value.
    struct Run {
        explicit Run(const Flags& flags);
        ~Run();
    };

    Run run_;
    engine::Engine engine_;
};

}  // namespace app
