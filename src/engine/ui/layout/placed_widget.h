#pragma once

#include <span>

#include "engine/ui/area.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

/// One active object under a canvas, with its parts and the place it got. They are kept in one array, each
/// followed by its descendants, which is also the order they are drawn in.
struct PlacedWidget {
    Object* object = nullptr;
    const Widget* frame = nullptr;  ///< never null
    const Image* image = nullptr;
    const Text* text = nullptr;
    Button* button = nullptr;
    ScrollView* scroll = nullptr;

    int toParent = 0;  ///< how far back its parent is; 0 for a canvas
    int span = 1;      ///< itself and its descendants

    // In canvas units.
    Vec2 wanted{0};
    Vec2 position{0};  ///< from the parent's top left corner, before scrolling
    Vec2 size{0};
    /// Holds something that can make do with less height.
    bool yields = false;

    // In window pixels.
    Affine toWindow;
    Area bounds;
    Area clip;  ///< set by its ancestors
    float opacity = 1;

    const PlacedWidget* Parent() const { return toParent ? this - toParent : nullptr; }
    bool Holds(const PlacedWidget* other) const { return other && other >= this && other < this + span; }
    int ScrollAxis() const { return frame->flow == Flow::Row ? 0 : 1; }
    Vec2 Inside() const { return glm::max(size - frame->padding.Total(), 0.f); }

    template <class Visit>
    void ForEachChild(Visit visit) {
        for (PlacedWidget* child = this + 1; child < this + span; child += child->span) visit(*child);
    }
};

/// Gives a canvas of `canvasSize` and all its descendants their positions and sizes.
void Arrange(std::span<PlacedWidget> canvas, Vec2 canvasSize);

}  // namespace engine
