/*
 * Ties real time to game frames: each step sleeps until the pacer owes a frame, reads the window's
 * events, runs the frames owed and draws once.
 */
#include "app/main_loop.h"

#include <thread>
#include <utility>

namespace app {

MainLoop::MainLoop(const Flags& flags)
    : game_(flags), window_({.title = "Run Chase", .size = flags.size, .fullscreen = flags.fullscreen}) {}

bool MainLoop::Step() {
    using Seconds = std::chrono::duration<double>;
    if (game_.Engine().TakeQuitRequest()) return false;
    int frames = 0;
    for (;;) {
        const auto now = Clock::now();
        // Swapping last_ for now counts each stretch of time once, including the sleep of the pass
        // before.
        frames = pacer_.FramesDue(Seconds(now - std::exchange(last_, now)).count());
        if (frames > 0) break;
        std::this_thread::sleep_for(Seconds(pacer_.SecondsToNextFrame()));
    }

    const auto events = window_.Pump();
    if (events.closed) return false;
    // In the foreground, focus lost and regained within one pump changes nothing, so the game is
    // not paused for it.
    if (inBackground_ ? events.focusGained : events.focusLost && !events.focusGained) {
        inBackground_ = !inBackground_;
        game_.Engine().SetApplicationPaused(inBackground_);
    }
    for (int frame = 0; frame < frames; ++frame) game_.RunFrame();
    renderer_.Draw(window_.Size());
    window_.Present();
    return true;
}

}  // namespace app
