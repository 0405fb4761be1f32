/*
 * Turns the shown canvases into one array of widgets with their places in window pixels, and finds
 * widgets in it by object or by point. The constructor collects a canvas depth first, arranges
 * that slice in canvas units, and at the end projects the whole array from front to back, so that
 * a parent's transform, clip and opacity are ready for its children. Links between widgets are
 * distances within the array, so they survive its growing.
 */
#include "engine/ui/layout/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

// At a sink of 1, a button wider than 100 units loses 7 units of its width, and a narrower one 7
// percent.
constexpr float kSinkUnits = 7;
constexpr float kDeepestSink = 0.07f;

/// The last screen's memory. For a long list, asking the system for it anew costs more than the layout.
std::vector<PlacedWidget> spareStorage;

// One shared frame for objects without a Widget of their own. Widgets keep its address, so it has
// to be static.
const Widget& DefaultFrame() {
    static const Widget frame;
    return frame;
}

/// Returns whether the object is a canvas.
bool ReadParts(PlacedWidget& widget) {
    bool isCanvas = false;
    for (const auto& component : widget.object->Components()) {
        // A disabled part counts as absent. The cast below relies on IsWidgetPart, and of two
        // parts with the same role the later one wins.
        if (!component->IsWidgetPart() || !component->IsEnabled()) continue;
        auto* part = static_cast<WidgetPart*>(component.get());
        switch (part->role) {
            case WidgetPart::Role::Canvas: isCanvas = true; break;
            case WidgetPart::Role::Widget: widget.frame = static_cast<Widget*>(part); break;
            case WidgetPart::Role::Image: widget.image = static_cast<Image*>(part); break;
            case WidgetPart::Role::Text: widget.text = static_cast<Text*>(part); break;
            case WidgetPart::Role::Button: widget.button = static_cast<Button*>(part); break;
            case WidgetPart::Role::ScrollView: widget.scroll = static_cast<ScrollView*>(part); break;
        }
    }
    return isCanvas;
}

/// The object's own pose about the widget's pivot, with y turned downwards.
Affine Pose(const PlacedWidget& widget, float sink) {
    const Object& object = *widget.object;
    const Vec2 pivot = widget.size * Vec2(widget.frame->pivot.x, widget.frame->pivot.y);
    // Most widgets are neither turned, scaled nor sunk. Their pose is a shift, summed as the general case
    // sums it.
    if (sink == 0 && object.LocalRotation() == Quat(1, 0, 0, 0) && object.LocalScale() == Vec3(1)) {
        const Vec3 position = object.LocalPosition();
        // Reducing this to the bare position could round differently, and a widget would twitch as
        // it begins to turn or sink.
        return Affine::Moving(-pivot + (pivot + Vec2(position.x, -position.y)));
    }
    // Only the flat part of the turned axes is used. With y downwards, right becomes (x, -y) and
    // up, which then stands for down, becomes (-x, y); unturned they are (1, 0) and (0, 1).
    const Vec3 right = object.LocalRotation() * kRight * object.LocalScale().x;
    const Vec3 up = object.LocalRotation() * kUp * object.LocalScale().y;
    const Vec3 shift = object.LocalPosition();
    // The lower bound of 1 keeps a widget without width from dividing by zero.
    const float shrink = 1 - sink * std::min(kDeepestSink, kSinkUnits / std::max(widget.size.x, 1.f));
    const Affine aboutPivot{Vec2(right.x, -right.y) * shrink, Vec2(-up.x, up.y) * shrink,
                            pivot + Vec2(shift.x, -shift.y)};
    return aboutPivot * Affine::Moving(-pivot);
}

void CenterOnRequest(const PlacedWidget& list) {
    const Object* wanted = list.scroll->TakeRevealRequest();
    const std::span inside(&list + 1, list.span - 1);
    // A null request matches nothing, because Collect gives each widget an object.
    const auto found = std::ranges::find(inside, wanted, &PlacedWidget::object);
    if (found == inside.end()) return;
    Vec2 center = found->size / 2.f;
    // Adds up positions as far as the list but not its own, which gives a place in the content
    // before scrolling.
    for (const PlacedWidget* step = &*found; step != &list; step = step->Parent()) center += step->position;
    // A center at 500 in a list 200 high asks for 400, and a range of 350 holds it to 350. The
    // range is the one Arrange has just set.
    list.scroll->ScrollTo(
        std::clamp((center - list.size / 2.f)[list.ScrollAxis()], 0.f, list.scroll->Range()));
}

bool TakesPressAt(const PlacedWidget& widget, Vec2 point) {
    // The clip is tested in window pixels but the shape in the widget's own units, so a turned
    // button is hit where it is seen and not in its whole bounding box. A fully transparent widget
    // lets presses through.
    return (widget.button || widget.scroll || widget.frame->blocksPointer) && widget.opacity > 0 &&
           widget.clip.Contains(point) && Area{{0, 0}, widget.size}.Contains(widget.toWindow.Undo(point));
}

}  // namespace

Screen::Screen(PixelSize window, Purpose purpose)
    : window_{{0, 0}, window}, purpose_(purpose), pixelsPerUnit_(Canvas::PixelsPerUnit(window)) {
    // Takes over the spare capacity. A second screen alive at the same time finds the spare empty
    // and allocates its own.
    widgets_.swap(spareStorage);
    for (Canvas* canvas : Canvas::Shown()) {
        const size_t first = widgets_.size();
        // A parent of -1 marks the canvas itself, which Collect then adds in any case, so the
        // slice given to Arrange has a front.
        Collect(canvas->Self(), -1);
        Arrange(std::span(widgets_).subspan(first), window_.max / pixelsPerUnit_);
    }
    for (PlacedWidget& widget : widgets_) Project(widget);
}

Screen::~Screen() {
    widgets_.clear();
    widgets_.swap(spareStorage);
}

void Screen::Collect(Object& object, int parent) {
    // Kept as an index, because the recursion below may move the array and leave a reference
    // dangling.
    const int index = static_cast<int>(widgets_.size());
    PlacedWidget widget{
        .object = &object, .frame = &DefaultFrame(), .toParent = parent < 0 ? 0 : index - parent};
    // A canvas beneath another one is left out here together with its children.
    if (ReadParts(widget) && parent >= 0) return;
    widgets_.push_back(widget);
    for (Object* child : object.Children()) {
        if (child->IsActiveSelf()) Collect(*child, index);
    }
    widgets_[index].span = static_cast<int>(widgets_.size()) - index;
}

void Screen::Project(PlacedWidget& widget) const {
    const bool isDrawn = purpose_ == Purpose::Drawing;
    Affine outer = Affine::Scaling(Vec2(pixelsPerUnit_));
    Vec2 corner = widget.position;
    widget.clip = window_;
    widget.opacity = widget.frame->opacity;
    if (const PlacedWidget* parent = widget.Parent()) {
        outer = parent->toWindow;
        widget.clip = parent->scroll || parent->frame->clipsChildren ? parent->clip.Within(parent->bounds)
                                                                     : parent->clip;
        widget.opacity *= parent->opacity;
        // With an offset of 300 and a lag of 40, the picture is scrolled by 260 while input
        // already goes by 300. Floating children stay put.
        if (parent->scroll && !widget.frame->floating)
            corner[parent->ScrollAxis()] -= parent->scroll->Offset() - (isDrawn ? parent->scroll->Lag() : 0);
    }
    widget.toWindow =
        outer * Affine::Moving(corner) * Pose(widget, isDrawn && widget.button ? widget.button->Sink() : 0);
    widget.bounds = widget.toWindow.Bounds(widget.size);
    // Done before the children are projected, since they come later in the array and read the new
    // offset.
    if (widget.scroll) CenterOnRequest(widget);
}

const PlacedWidget* Screen::Find(const Object& object) const {
    const auto found = std::ranges::find(widgets_, &object, &PlacedWidget::object);
    return found == widgets_.end() ? nullptr : &*found;
}

const PlacedWidget* Screen::HitAt(Vec2 point) const {
    // Searching from the back of the array meets children before their parent, so a button wins
    // over the list that holds it.
    const auto hit = std::find_if(widgets_.rbegin(), widgets_.rend(),
                                  [&](const PlacedWidget& widget) { return TakesPressAt(widget, point); });
    return hit == widgets_.rend() ? nullptr : &*hit;
}

}  // namespace engine
