#pragma once

#include <memory>

#include "engine/base/math.h"

namespace engine {

/// Draws the canvases. It holds textures and programs, so it lives within the GL context's life.
class WidgetRenderer {
public:
    WidgetRenderer();
    ~WidgetRenderer();

    /// Over whatever the bound framebuffer holds. Leaves premultiplied blending on and the depth test off.
    void Draw(PixelSize target);

private:
    struct Resources;
    std::unique_ptr<Resources> resources_;
};

}  // namespace engine
