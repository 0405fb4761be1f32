#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/render/renderer.h"
#include "engine/window.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void Play(const app::Flags& flags) {
    app::Game game(flags);
    engine::Window window({.title = "Run Chase", .size = flags.size, .fullscreen = flags.fullscreen});
    engine::Renderer renderer;
    const engine::AudioDevice audio;

    app::FramePacer pacer(engine::Engine::kFrameSeconds);
    bool inBackground = false;
    for (auto last = Clock::now(); !game.Engine().TakeQuitRequest();) {
        const auto now = Clock::now();
        const int frames = pacer.FramesDue(Seconds(now - std::exchange(last, now)).count());
        if (frames == 0) {
            std::this_thread::sleep_for(Seconds(pacer.SecondsToNextFrame()));
            continue;
        }

        const auto events = window.Pump();
        if (events.closed) return;
        if (inBackground ? events.focusGained : events.focusLost && !events.focusGained) {
            inBackground = !inBackground;
            game.Engine().SetApplicationPaused(inBackground);
        }
        for (int frame = 0; frame < frames; ++frame) game.RunFrame();
        renderer.Draw(window.Size());
        window.Present();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A file that outgrows its limit is a failed save, not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        if (const auto flags = app::ParseFlags(argc, argv)) Play(*flags);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "runchase: %s\n", error.what());
        return 1;
    }
}
