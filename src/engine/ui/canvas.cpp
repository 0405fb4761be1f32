/*
 * Converts between window pixels and canvas units, and lists the running canvases in drawing
 * order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/input/input.h"

namespace engine {
namespace {

/// In the order they were last shown.
auto& canvases = PerRun<std::vector<Ref<Canvas>>>();

}  // namespace

float Canvas::PixelsPerUnit(PixelSize window) {
    const Vec2 size = glm::max(window, 1);
    // The tighter side decides: 1600 by 1200 pixels give 1.25 per unit, so the canvas is 1280 by
    // 960.
    return std::min(size.x / kLeastWidth, size.y / kLeastHeight);
}

Vec2 Canvas::Size() {
    return Vec2(Input::ScreenSize()) / PixelsPerUnit(Input::ScreenSize());
}

Vec3 Canvas::PositionAt(Vec2 windowPixel) {
    const Vec2 fromCenter = windowPixel / PixelsPerUnit(Input::ScreenSize()) - Size() / 2.f;
    return {fromCenter.x, -fromCenter.y, 0};
}

std::vector<Canvas*> Canvas::Shown() {
    std::vector<Canvas*> shown;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas && canvas->IsRunning()) shown.push_back(canvas.Get());
    }
    // Must be stable, so that equals keep the order in which they were shown.
    std::ranges::stable_sort(shown, {}, &Canvas::sortOrder);
    return shown;
}

void Canvas::OnEnable() {
    // Removing the old entry moves a canvas shown again to the end.
    std::erase_if(canvases, [this](const Ref<Canvas>& canvas) { return !canvas || canvas == this; });
    canvases.emplace_back(this);
}

}  // namespace engine
