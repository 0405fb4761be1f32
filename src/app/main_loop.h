#pragma once

#include <chrono>

#include "app/flags.h"
#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/render/renderer.h"
#include "engine/window.h"

namespace app {

/// The game as a person plays it: in a window, at sixty frames a second of real time, with sound.
class MainLoop {
public:
    explicit MainLoop(const Flags& flags);

    /// Waits until a frame is due, runs every frame that is, and draws the outcome once. False when the game
    /// is to close, and then nothing was drawn.
    bool Step();
    Game& TheGame() { return game_; }

private:
    using Clock = std::chrono::steady_clock;

    Game game_;
    engine::Window window_;
    engine::Renderer renderer_;
    const engine::AudioDevice audio_;
    FramePacer pacer_{engine::Engine::kFrameSeconds};
    Clock::time_point last_ = Clock::now();
    bool inBackground_ = false;
};

}  // namespace app
