#pragma once

#include "engine/base/math.h"
#include "engine/render/gpu/handle.h"

namespace engine {

/// A frame with several samples to a pixel, which smooths edges when it is copied to the window.
class Multisampling {
public:
    /// Directs drawing here; false when the device cannot do it.
    bool Begin(PixelSize size);
    /// Copies the frame to the window and directs drawing there again.
    void Resolve();
    /// Gives the memory back.
    void Release();

private:
    PixelSize size_{0, 0};
    bool complete_ = false;
    gpu::Handle frame_{gpu::Handle::Kind::Framebuffer};
    gpu::Handle color_{gpu::Handle::Kind::Renderbuffer};
    gpu::Handle depth_{gpu::Handle::Kind::Renderbuffer};
};

}  // namespace engine
