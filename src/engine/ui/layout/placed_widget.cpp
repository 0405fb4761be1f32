/*
 * Lays out one canvas that is stored as a flat array, with a widget ahead of its descendants. On
 * an axis, Measure walks the array from the back, so children are done before their parent, and
 * ArrangeChildren then walks it from the front, so a parent has its size before it hands out
 * places. Both turn a parent's children into tracks with CollectTracks, in one scratch vector that
 * carries nothing over from call to call. The down pass reads the size.x left by the across pass,
 * so the two cannot trade places.
 */
#include "engine/ui/layout/placed_widget.h"

#include <algorithm>
#include <vector>

// Widths are settled first and heights second, because wrapped text is as high as its width makes it. On each
// axis the children first say what they want, and then every parent shares out what it has.
namespace engine {
namespace {

constexpr int kAcross = 0;
constexpr int kDown = 1;

Length LengthOn(const Widget& frame, int axis) {
    return axis == kAcross ? frame.width : frame.height;
}

float MaxOn(const Widget& frame, int axis) {
    return axis == kAcross ? frame.maxWidth : frame.maxHeight;
}

bool FlowsAlong(const Widget& frame, int axis) {
    return frame.flow == (axis == kAcross ? Flow::Row : Flow::Column);
}

bool IsRigid(const Widget& frame, int axis) {
    return LengthOn(frame, axis).kind == Length::Kind::Units || (axis == kDown && frame.aspect > 0);
}

/// A strip of the parent: a place in a row or column, a line or column of a grid, or else all of it.
struct Track {
    float size = 0;
    float flex = 0;
    bool yields = false;
    float start = 0;
};

// `child` counts the children that do not float. In a grid of 3 columns, child 4 gets column 1 and
// row 1. Across the direction of flow, the children share track 0.
size_t TrackOf(const Widget& parent, int axis, size_t child) {
    const size_t columns = std::max(parent.columns, 1);
    if (parent.flow == Flow::Grid) return axis == kAcross ? child % columns : child / columns;
    return FlowsAlong(parent, axis) ? child : 0;
}

/// Each as large as its children want. `room` is 0 while the parent's own size is still open.
void CollectTracks(PlacedWidget& parent, int axis, float room, std::vector<Track>& tracks) {
    const bool isGridColumns = parent.frame->flow == Flow::Grid && axis == kAcross;
    tracks.assign(isGridColumns ? std::max(parent.frame->columns, 1) : 0, Track{});
    size_t index = 0;
    float widest = 0;
    parent.ForEachChild([&](const PlacedWidget& child) {
        if (child.frame->floating) return;
        const size_t trackIndex = TrackOf(*parent.frame, axis, index++);
        // Tracks other than grid columns are added as children arrive. The index is at most one
        // past the end, so a single emplace_back is enough.
        Track& track = trackIndex < tracks.size() ? tracks[trackIndex] : tracks.emplace_back();
        const Length length = LengthOn(*child.frame, axis);
        // A share can be worked out once the parent's room is known: 0.25 of 400 is 100. With
        // `room` at 0 the child's own wish stands in.
        const bool isShare = length.kind == Length::Kind::Share && room > 0;
        const bool isRigid = isShare || IsRigid(*child.frame, axis);
        const float wanted = isShare ? room * length.value : child.wanted[axis];
        track.size = std::max(track.size, wanted + child.frame->margin.Total()[axis]);
        if (length.kind == Length::Kind::Flex && !isRigid) track.flex = std::max(track.flex, length.value);
        // On the down axis Measure has set child.yields already, as it reaches a child before its
        // parent. Across, whatever is not rigid may shrink.
        track.yields |= !isRigid && (axis == kAcross || child.yields);
        widest = std::max(widest, track.size);
    });
    // Columns come out equal: widths of 30, 80 and 50 become 80 each.
    if (isGridColumns) std::ranges::fill(tracks, Track{.size = widest, .flex = 1});
}

float Extent(const std::vector<Track>& tracks, float gap) {
    // Starts one gap short, as n tracks have n - 1 gaps between them: sizes 10 and 20 with a gap
    // of 5 make 35.
    float extent = tracks.empty() ? 0 : -gap;
    for (const Track& track : tracks) extent += track.size + gap;
    return extent;
}

/// Most widgets have no children, and a grid is the only parent whose tracks do not come from its children.
bool HasNoTracks(const PlacedWidget& widget) {
    return widget.span == 1 && widget.frame->flow != Flow::Grid;
}

void Measure(PlacedWidget& widget, int axis, std::vector<Track>& tracks) {
    const Widget& frame = *widget.frame;
    if (HasNoTracks(widget))
        tracks.clear();
    else
        CollectTracks(widget, axis, 0, tracks);
    float content = Extent(tracks, frame.gap);
    if (widget.text) {
        content = std::max(content, axis == kAcross ? widget.text->NaturalWidth()
                                                    : widget.text->HeightAt(widget.Inside().x));
    }
    if (axis == kDown) {
        widget.yields = widget.scroll ? widget.ScrollAxis() == kDown
                                      : (widget.text && widget.text->format.wrap) ||
                                            std::ranges::any_of(tracks, &Track::yields);
    }

    // A length in units replaces content and minimum alike, and the maximum caps whatever comes
    // out. With an aspect of 2, a width of 300 gives a height of 150, and a height fixed at 50
    // units gives an open width of 100.
    float wanted = std::max(content + frame.padding.Total()[axis], frame.minSize[axis]);
    if (LengthOn(frame, axis).kind == Length::Kind::Units)
        wanted = LengthOn(frame, axis).value;
    else if (frame.aspect > 0 && axis == kDown)
        wanted = widget.size.x / frame.aspect;
    else if (frame.aspect > 0 && frame.height.kind == Length::Kind::Units)
        wanted = frame.height.value * frame.aspect;
    widget.wanted[axis] = std::min(wanted, MaxOn(frame, axis));
}

/// Takes `excess` from the largest tracks first, so that a long text gives way before a short button.
void Squeeze(std::vector<Track>& tracks, float excess) {
    std::vector<float> sizes;
    for (const Track& track : tracks) {
        if (track.yields) sizes.push_back(track.size);
    }
    std::ranges::sort(sizes, std::greater());
    float cap = 0, sum = 0;
    // Lowers the `count` largest sizes to one cap until the next size fits under it. For 100, 60
    // and 20 with an excess of 50, the first cap is 50, still below 60; the second is (160 - 50) /
    // 2 = 55, so the sizes become 55, 55 and 20.
    for (size_t count = 1; count <= sizes.size(); ++count) {
        sum += sizes[count - 1];
        cap = std::max((sum - excess) / static_cast<float>(count), 0.f);
        if (count < sizes.size() && cap >= sizes[count]) break;
    }
    for (Track& track : tracks) {
        if (track.yields) track.size = std::min(track.size, cap);
    }
}

void ShareOut(std::vector<Track>& tracks, float room, float gap, bool scrolls) {
    float weights = 0;
    for (Track& track : tracks) {
        weights += track.flex;
        // Flexible tracks start from zero so that their weights alone decide: in a room of 300
        // without gaps, beside a fixed 100, weights 1 and 3 get 50 and 150. In a scrolling parent
        // they keep their content's size and share what is left over.
        if (track.flex > 0 && !scrolls) track.size = 0;
    }
    const float spare = room - Extent(tracks, gap);
    if (spare < 0 && !scrolls) Squeeze(tracks, -spare);
    if (spare <= 0 || weights <= 0) return;
    for (Track& track : tracks) track.size += spare * track.flex / weights;
}

float SizeIn(const PlacedWidget& widget, int axis, float room) {
    const Widget& frame = *widget.frame;
    if (IsRigid(frame, axis)) return widget.wanted[axis];
    const Length length = LengthOn(frame, axis);
    if (length.kind == Length::Kind::Share) return room * length.value;
    // Without an anchor an Auto widget fills its room; with one it keeps the size it wants.
    if (length.kind == Length::Kind::Flex || (length.kind == Length::Kind::Auto && !frame.anchor))
        return room;
    return frame.floating ? widget.wanted[axis] : std::min(widget.wanted[axis], room);
}

void Place(PlacedWidget& widget, int axis, const Track& track, bool takesWholeTrack) {
    const Widget& frame = *widget.frame;
    const float room = std::max(track.size - frame.margin.Total()[axis], 0.f);
    const Anchor anchor = frame.anchor.value_or(kMiddle);
    widget.size[axis] = std::min(takesWholeTrack ? room : SizeIn(widget, axis, room), MaxOn(frame, axis));
    // The anchor splits the room left over: in a track of 200 at 0 with margins of 10, a widget of
    // 80 anchored at 0.5 lands at 10 + 100 * 0.5 = 60.
    widget.position[axis] = track.start + frame.margin.TopLeft()[axis] +
                            (room - widget.size[axis]) * (axis == kAcross ? anchor.x : anchor.y);
}

void ArrangeChildren(PlacedWidget& parent, int axis, std::vector<Track>& tracks) {
    const Widget& frame = *parent.frame;
    const float room = parent.Inside()[axis];
    const bool scrolls = parent.scroll && parent.ScrollAxis() == axis;
    if (HasNoTracks(parent)) {
        // A list without children must also drop the range it had before.
        if (scrolls) parent.scroll->SetRange(0);
        return;
    }
    const bool flows = FlowsAlong(frame, axis);
    CollectTracks(parent, axis, room, tracks);
    if (flows || frame.flow == Flow::Grid)
        ShareOut(tracks, room, frame.gap, scrolls);
    else if (!tracks.empty())
        tracks[0].size = scrolls ? std::max(tracks[0].size, room) : room;

    const float spare = room - Extent(tracks, frame.gap);
    // An overflow of up to one unit does not count, so rounding in the sums cannot make a list
    // scroll.
    if (scrolls) parent.scroll->SetRange(spare < -1 ? -spare : 0);
    float start = frame.padding.TopLeft()[axis] + std::max(spare, 0.f) * Fraction(frame.justify);
    for (Track& track : tracks) {
        track.start = start;
        start += track.size + frame.gap;
    }

    // Counts as CollectTracks does, skipping floating children, so that a child finds its own
    // track again.
    size_t index = 0;
    parent.ForEachChild([&](PlacedWidget& child) {
        if (child.frame->floating)
            Place(child, axis, {.size = parent.size[axis]}, false);
        else
            Place(child, axis, tracks[TrackOf(frame, axis, index++)], flows);
    });
}

}  // namespace

void Arrange(std::span<PlacedWidget> canvas, Vec2 canvasSize) {
    canvas.front().size = canvasSize;
    std::vector<Track> tracks;
    for (const int axis : {kAcross, kDown}) {
        for (size_t i = canvas.size(); i-- > 0;) Measure(canvas[i], axis, tracks);
        for (PlacedWidget& widget : canvas) ArrangeChildren(widget, axis, tracks);
    }
}

}  // namespace engine
