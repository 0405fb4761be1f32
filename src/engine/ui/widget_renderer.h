#pragma once

#include <memory>

#include "engine/base/math.h"

namespace engine {

/// Draws the canvases. It holds textures and programs, so it lives within the GL context's life.
class WidgetRenderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };

    WidgetRenderer();
    ~WidgetRenderer();

    /// Over whatever the bound framebuffer holds. Leaves blending, scissor, culling and the depth test off.
    Statistics Draw(PixelSize target);

private:
    struct Resources;
    std::unique_ptr<Resources> resources_;
};

}  // namespace engine
