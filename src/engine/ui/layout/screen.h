#pragma once

#include <vector>

#include "engine/ui/layout/placed_widget.h"

namespace engine {

/// Every shown canvas, laid out as things stand. It points into the scene tree, so it is made when needed and
/// dropped before any game code runs.
class Screen {
public:
    /// Presses go by where things come to rest; the picture also shows a button sinking and a list gliding.
    enum class Purpose { Input, Drawing };

    explicit Screen(PixelSize window, Purpose purpose = Purpose::Input);
    Screen(const Screen&) = delete;
    ~Screen();

    /// From the back to the front.
    const std::vector<PlacedWidget>& Widgets() const { return widgets_; }
    const PlacedWidget* Find(const Object& object) const;
    /// The frontmost widget that takes a press at that window pixel.
    const PlacedWidget* HitAt(Vec2 point) const;
    float PixelsPerUnit() const { return pixelsPerUnit_; }

private:
    void Collect(Object& object, int parent);
    void Project(PlacedWidget& widget) const;

    Area window_;
    Purpose purpose_;
    float pixelsPerUnit_;
    std::vector<PlacedWidget> widgets_;
};

}  // namespace engine
