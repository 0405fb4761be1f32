#pragma once

#include <memory>

#include "engine/base/math.h"

namespace engine {

/// A window with a current OpenGL ES 3.0 context, and the devices that feed `Input`.
class Window {
public:
    struct Options {
        const char* title = "";
        PixelSize size{1280, 720};
        bool fullscreen = false;
        /// Draws with no display, for pictures and benchmarks.
        bool offscreen = false;
    };

    struct Events {
        bool closed = false;
        bool focusLost = false;
        bool focusGained = false;
    };

    /// Throws with one clear line when there is no display or no such context.
    explicit Window(const Options& options);
    ~Window();

    /// Passes on the input that has arrived and reports what else happened.
    Events Pump();
    void Present();
    PixelSize Size() const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace engine
