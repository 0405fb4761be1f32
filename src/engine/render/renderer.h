#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/render/gpu/geometry.h"

namespace engine {

/// Draws the scene tree. Make it after the `Window` and destroy it before; one exists at a time.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Every camera's view of `Scenes::Top()`, then the widgets, into the window's back buffer.
    void Draw(PixelSize size);
    /// Waits until the frame is really drawn, for measuring.
    void Finish();

    /// These three are about the last frame drawn; ask before presenting it.
    gpu::Statistics Statistics() const { return statistics_; }
    Bitmap Capture() const;
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;

    /// Has the next `Draw` also save the frame at `size`, whatever the window's. A failure is logged.
    static void RequestPhotograph(std::string file, PixelSize size);

private:
    void DrawInto(unsigned framebuffer, PixelSize size);
    void Photograph(const std::string& file, PixelSize size);

    struct Passes;
    std::unique_ptr<Passes> passes_;
    PixelSize size_{0, 0};
    gpu::Statistics statistics_;
};

}  // namespace engine
