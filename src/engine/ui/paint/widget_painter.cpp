/*
 * Paints a laid-out screen's widgets as triangles. PaintScreen skips what is out of sight or has
 * nothing to draw, and makes one painter for each remaining widget, which draws the image, then
 * the text, then the scroll bar, so that later ones lie on top. The painter works in the widget's
 * own pixels. Colours pass through the shade of the surrounding buttons into a brush, which also
 * carries placement, clip and cuts, and goes to the triangle list with flat areas, sprites or
 * shapes in nine pieces.
 */
#include "engine/ui/paint/widget_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/clock.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

constexpr float kHoverGain = 0.2f;
constexpr float kSinkLoss = 0.22f;
/// A disabled button sinks this far into the dim colour. It stays opaque, or the backdrop would muddy it.
constexpr float kDisabledDimness = 0.55f;
constexpr Color kDimColor = Color::Hex(0x1A2444);

/// Shadows and slanted ends reach this far beyond a widget that is itself out of sight.
constexpr float kOverhangUnits = 24;
/// From this size a plain area is worth a draw call of its own.
constexpr float kLargeAreaPixels = 30000;
/// Above this size nobody sees a letter being a fraction of a pixel out.
constexpr float kFineTextPixels = 36;
constexpr float kIconEmShare = 0.9f;
constexpr float kTextShadowEms = 0.06f;
constexpr float kScrollBarUnits = 4;
constexpr float kShortestThumbUnits = 32;
constexpr Color kScrollBarColor = kWhite.WithAlpha(0.3f);

/// What the buttons around a widget do to its colours.
struct Shade {
    float brightness = 1;
    float opacity = 1;
    bool isDisabled = false;

    // Brightness plays no part in a disabled button's colours, which turn grey before they are
    // mixed. Opacity scales the alpha either way.
    Color operator()(Color color) const {
        const float alpha = color.a * opacity;
        if (!isDisabled) return color.Shaded(brightness).WithAlpha(alpha);
        const float grey = color.Luminance();
        return Mix({grey, grey, grey}, kDimColor, kDisabledDimness).WithAlpha(alpha);
    }
};

// Climbs from the widget through all its parents, so a label or icon inside a button lights up,
// sinks and greys with it. Opacity is read from the widget alone and not multiplied on the way.
Shade ShadeOf(const PlacedWidget& widget) {
    Shade shade{.opacity = widget.opacity};
    for (const PlacedWidget* step = &widget; step; step = step->Parent()) {
        const Button* button = step->button;
        if (!button) continue;
        // Sinking cancels the hover gain: a hovered button at rest gives 1.2, a fully sunk one
        // 0.78, hovered or not. Nested buttons multiply.
        shade.brightness *=
            1 + kHoverGain * button->Hover() * (1 - button->Sink()) - kSinkLoss * button->Sink();
        shade.isDisabled |= !button->interactable && button->dimsWhenDisabled;
    }
    return shade;
}

/// Rises from 0 to 1 across the area in that direction.
HalfPlane Ramp(const Area& area, Image::Direction direction) {
    // The normal is one over the side's length. Leftwards in an area 200 wide, the value is 0 at
    // the right edge, 0.5 halfway and 1 at the left. No side may be zero, and Clockwise counts as
    // Right.
    switch (direction) {
        case Image::Direction::Left: return {{-1 / area.Size().x, 0}, area.max};
        case Image::Direction::Down: return {{0, 1 / area.Size().y}, area.min};
        case Image::Direction::Up: return {{0, -1 / area.Size().y}, area.max};
        default: return {{1 / area.Size().x, 0}, area.min};
    }
}

/// The first `amount` of the area in that direction.
Area Filled(Area area, Image::Direction direction, float amount) {
    // Whole pixels only, so the moving end lands on a pixel edge: a quarter of 200 pixels to the
    // right takes 150 off max.x and leaves 50. Clockwise keeps the whole area.
    const Vec2 missing = glm::round(area.Size() * (1 - amount));
    if (direction == Image::Direction::Right) area.max.x -= missing.x;
    if (direction == Image::Direction::Left) area.min.x += missing.x;
    if (direction == Image::Direction::Down) area.max.y -= missing.y;
    if (direction == Image::Direction::Up) area.min.y += missing.y;
    return area;
}

/// Paints one widget in its own pixels, which are the window's unless it is scaled or turned.
class WidgetPainter {
public:
    WidgetPainter(const PlacedWidget& widget, float pixelsPerUnit, SpriteCache& sprites, TriangleList& list)
        : widget_(widget), sprites_(sprites), list_(list), shade_(ShadeOf(widget)) {
        const Affine& pose = widget.toWindow;
        // An exact comparison: the least scaling or turning gives up snapping to the window's
        // pixels.
        isUpright_ = pose.x == Vec2(pixelsPerUnit, 0) && pose.y == Vec2(0, pixelsPerUnit);
        // A tween passes through every scale, so sprites are made at only a few of them.
        const float zoom =
            glm::clamp(std::max(glm::length(pose.x), glm::length(pose.y)) / pixelsPerUnit, 0.5f, 4.f);
        // Picks a power of the square root of two. The 0.4 lets a sprite be enlarged by up to 15
        // percent before the next size is used: a zoom of 1.1 stays at 1, while 1.2 goes to 1.41.
        // Within the clamp that makes seven sizes, from 0.5 to 4.
        scale_ = pixelsPerUnit * std::exp2(std::ceil(2 * std::log2(zoom) - 0.4f) / 2);
        toWindow_ =
            isUpright_ ? Affine::Moving(glm::round(pose.origin)) : pose * Affine::Scaling(Vec2(1 / scale_));
        // The far edge is rounded, not the size, so neighbours that share an edge meet without a
        // gap: 10.4 to 20.6 becomes 10 to 21, and the next widget starts at 21.
        box_.max = isUpright_ ? glm::round(widget.bounds.max) - toWindow_.origin : widget.size * scale_;
        box_.max = glm::max(box_.max, 1.f);  // a hairline must not round away
    }

    void PaintImage(const Image& image) {
        const Affine upright = toWindow_;
        // Shears about the middle row: with a slant of 0.5 and a height of 40, the top moves 10
        // pixels right and the bottom 10 left. The brushes below read toWindow_, which is put back
        // at the end to keep the text straight.
        toWindow_ = upright * Affine{{1, 0}, {-image.slant, 1}, {image.slant * box_.max.y / 2, 0}};
        if (image.shadowReach > 0 && !shade_.isDisabled)
            PaintShape(Plain(image.shadowColor), box_,
                       {Pixels(image.cornerRadius), 0, Pixels(image.shadowReach)});
        if (image.trackColor.a > 0) PaintBody(image, Plain(image.trackColor), box_);
        if (image.fillAmount > 0) PaintFill(image);
        // A clockwise fill draws its own outline, cut to the same wedge.
        if (image.outlineWidth > 0 && image.fillDirection != Image::Direction::Clockwise)
            PaintOutline(image, Plain(image.outlineColor));
        toWindow_ = upright;
    }

    void PaintText(const Text& text) {
        const TextLayout& layout = text.FittedTo(widget_.Inside());
        const Vec2 alignment(Fraction(text.format.align), Fraction(text.verticalAlign));
        const Vec2 corner = widget_.frame->padding.TopLeft() + (widget_.Inside() - layout.extent) * alignment;
        const Color color = text.shownIn.value_or(text.color);
        // All shadows go first, or one letter's shadow would fall on its neighbour. Multiplying
        // the alphas makes them fade with the text.
        if (text.shadow.a > 0) {
            const Vec2 drop(0, std::max(layout.size * kTextShadowEms, 1.5f));
            for (const PlacedGlyph& glyph : layout.glyphs)
                PaintGlyph(glyph, corner + drop, text.shadow.WithAlpha(text.shadow.a * color.a));
        }
        // A glyph's own colour still takes the alpha of the whole text, so coloured words fade
        // with the rest.
        for (const PlacedGlyph& glyph : layout.glyphs)
            PaintGlyph(glyph, corner, glyph.color.value_or(color).WithAlpha(color.a));

        const TextField* field = TextField::Focused();
        if (field && field->display == &text && std::fmod(Time::RealSinceStart(), 1) < 0.6) {
            const Vec2 end = corner + Vec2(layout.extent.x + 1, 0);
            PaintShape(Plain(text.color), InPixels({end, end + Vec2(2, layout.extent.y)}), {});
        }
    }

    void PaintScrollBar(const ScrollView& scroll) {
        const int axis = widget_.ScrollAxis();
        const float length = widget_.size[axis];
        // The thumb is to the view as the view is to the content: a view of 400 with a range of
        // 1200 gives 400 * 400 / 1600 = 100. The range must be above zero, which PaintScreen
        // checks.
        const float thumb = std::max(length * length / (length + scroll.Range()), kShortestThumbUnits);
        Area bar{widget_.size - kScrollBarUnits, widget_.size};
        // Taking off the lag makes the thumb glide as the content does. In the example above, an
        // offset of 600 without lag puts it at 300 * 0.5 = 150.
        bar.min[axis] = (length - thumb) * Clamp01((scroll.Offset() - scroll.Lag()) / scroll.Range());
        bar.max[axis] = bar.min[axis] + thumb;
        PaintShape(Plain(kScrollBarColor), InPixels(bar), {Pixels(kScrollBarUnits)});
    }

private:
    int Pixels(float units) const { return static_cast<int>(std::lround(std::min(units * scale_, 1e4f))); }
    Area InPixels(const Area& units) const {
        return {glm::round(units.min * scale_), glm::round(units.max * scale_)};
    }
    Brush Plain(Color color) const { return {toWindow_, widget_.clip, shade_(color), shade_(color)}; }
    static bool IsSolid(const Brush& brush) { return brush.color.a >= 1 && brush.fadeTo.a >= 1; }
    static bool IsShape(const Image& image) {
        return image.picture.empty() && !image.bitmap && image.icon.empty();
    }

    void PaintFill(const Image& image) {
        Brush brush = Plain(image.color);
        if (image.fadeTo) {
            brush.fadeTo = shade_(*image.fadeTo);
            // The ramp spans the whole box, so the colours stay in place while a bar grows.
            brush.fade = Ramp(box_, image.fadeDirection);
        }
        const float amount = Clamp01(image.fillAmount);
        if (image.fillDirection == Image::Direction::Clockwise) return PaintSweep(image, brush, amount);
        // A plain bar keeps its round end; a picture is cut off.
        const Area filled = Filled(box_, image.fillDirection, amount);
        if (IsShape(image)) return PaintBody(image, brush, filled);
        if (amount < 1) {
            const HalfPlane ramp = Ramp(box_, image.fillDirection);
            // The reversed ramp is negative beyond the moving edge. With 50 of 200 pixels filled
            // to the right, the cut goes through x = 50: x = 30 gives 0.1 and stays, x = 80 gives
            // -0.15 and goes. A ramp that starts at the box's min belongs to a fill whose max edge
            // moves.
            brush.cuts[0] = {-ramp.normal, ramp.through == box_.min ? filled.max : filled.min};
        }
        PaintBody(image, brush, box_);
    }

    /// One half at a time, since only a wedge of up to half a turn lies between two straight cuts.
    void PaintSweep(const Image& image, Brush brush, float amount) {
        Brush outline = Plain(image.outlineColor);
        const auto clockwiseOf = [](float turns) {
            return Vec2(std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi));
        };
        // The wedge starts at twelve o'clock. For 0.75, the first pass keeps the right half; the
        // second has the normals (-1, 0) and (0, 1), which keep the lower left quarter.
        for (float from = 0; from < amount; from += 0.5f) {
            outline.cuts =
                brush.cuts = {HalfPlane{clockwiseOf(from), box_.Center()},
                              HalfPlane{-clockwiseOf(std::min(amount, from + 0.5f)), box_.Center()}};
            PaintBody(image, brush, box_);
            if (image.outlineWidth > 0) PaintOutline(image, outline);
        }
    }

    void PaintOutline(const Image& image, const Brush& brush) {
        // An outline of 0 would mean a filled shape to PaintShape, so a very thin one is raised to
        // a pixel.
        PaintShape(brush, box_, {Pixels(image.cornerRadius), std::max(Pixels(image.outlineWidth), 1)});
    }

    // Only a plain shape follows `area`. Pictures and icons are placed by the whole box and need
    // the brush's cuts to show just a part.
    void PaintBody(const Image& image, const Brush& brush, const Area& area) {
        if (image.bitmap || !image.picture.empty())
            PaintPicture(image, brush);
        else if (!image.icon.empty())
            PaintIcon(image.icon, brush);
        else if (image.showsShape)
            PaintShape(brush, area, {Pixels(image.cornerRadius)});
    }

    void PaintPicture(const Image& image, const Brush& brush) {
        // Not the box, which wavers by a pixel as the widget moves.
        const PixelSize size = glm::max(PixelSize(glm::round(widget_.size * scale_)), 1);
        const Sprite& sprite = sprites_.Picture(image, size, Pixels(image.cornerRadius));
        if (sprite.size.x <= 0) return;
        // Other scalings stretch over the box. Contain keeps the proportions and never shrinks: a
        // sprite of 100 by 100 in 300 by 200 grows by 2, the smaller ratio.
        if (image.scaling != Image::Scaling::Contain) return PaintSprite(brush, sprite, box_);
        const Vec2 enlargement = Vec2(size) / sprite.size;
        PaintCentered(brush, sprite, std::max(std::min(enlargement.x, enlargement.y), 1.f));
    }

    void PaintIcon(std::string_view icon, const Brush& brush) {
        const char32_t character = TakeCharacter(icon);
        const int em = Pixels(std::min(widget_.size.x, widget_.size.y) * kIconEmShare);
        PaintCentered(brush, sprites_.Glyph(character, FontFor(character, Font::Icons), std::max(em, 1)), 1);
    }

    void PaintCentered(const Brush& brush, const Sprite& sprite, float enlargement) {
        const Vec2 corner = glm::round(box_.Center() - sprite.size * enlargement / 2.f);
        PaintSprite(brush, sprite, {corner, corner + sprite.size * enlargement});
    }

    void PaintSprite(const Brush& brush, const Sprite& sprite, const Area& area) {
        list_.Add(brush, area, sprite.uv, {sprite.texture, true, sprite.isOpaque && IsSolid(brush)});
    }

    void PaintGlyph(const PlacedGlyph& glyph, Vec2 corner, Color color) {
        const Vec2 pen = (corner + glyph.pen) * scale_;
        const int em = std::max(Pixels(glyph.size), 1);
        const int phase =
            em < kFineTextPixels ? static_cast<int>(glm::fract(pen.x) * SpriteCache::kGlyphPhases) : 0;
        const Sprite& sprite = sprites_.Glyph(glyph.character, glyph.font, em, phase);
        // For small text the sprite already holds the fraction of x, so x is floored; rounding
        // 10.7 up to 11 would count it twice.
        const Vec2 topLeft = Vec2(std::floor(pen.x), std::round(pen.y)) + sprite.offset;
        PaintSprite(Plain(color), sprite, {topLeft, topLeft + sprite.size});
    }

    void PaintFlat(const Brush& brush, const Area& area) {
        // A small area samples the atlas's white spot, so it can share a batch with the letters
        // and corners around it. One of 200 by 160, which is 32000 pixels, goes untextured, and
        // unblended if the brush is solid.
        const bool isLarge = area.Size().x * area.Size().y > kLargeAreaPixels;
        const Vec2 white = sprites_.White();
        list_.Add(brush, area, {white, white}, {nullptr, !isLarge, isLarge && IsSolid(brush)});
    }

    /// In nine pieces: the corners as they are, the sides and the middle stretched.
    void PaintShape(const Brush& brush, const Area& area, CornerShape shape) {
        if (area.IsEmpty() || (brush.color.a <= 0 && brush.fadeTo.a <= 0)) return;
        const bool isHollow = shape.outline > 0 || shape.shadow > 0;
        // Slanted or turned edges cross the pixel grid, so even a square shape then takes its
        // edges from a sprite.
        const bool isOnPixels = isUpright_ && brush.toWindow.y.x == 0;
        if (shape.radius == 0 && !isHollow && isOnPixels) return PaintFlat(brush, area);

        const Vec2 half = area.Size() / 2.f;
        // Corners may not pass the middle: a bar 20 thick with a radius of 16 gets 10.
        shape.radius = std::min(shape.radius, static_cast<int>(std::min(half.x, half.y)));
        const Sprite& sprite = sprites_.Corners(shape);
        if (sprite.size.x <= 0) return;
        const Vec2 inside = glm::min(Vec2(shape.Inside()), half);
        const Area outer = area.Grown(shape.Outside());
        // When a narrow area cuts `inside` short, the share of the sprite shrinks with it, so the
        // corner is cropped and not squashed.
        const Vec2 reach = (inside + Vec2(shape.Outside())) / sprite.size * sprite.uv.Size();
        // The spans lie along the diagonal; a cell takes x from its column's span and y from its
        // row's. For 100 by 40 with 10 inside and 1 outside, the columns are -1 to 10, 10 to 90
        // and 90 to 101.
        const Area pieces[] = {{outer.min, area.min + inside},
                               {area.min + inside, area.max - inside},
                               {area.max - inside, outer.max}};
        const Area uvs[] = {{sprite.uv.min, sprite.uv.min + reach},
                            {sprite.uv.Center(), sprite.uv.Center()},
                            {sprite.uv.max - reach, sprite.uv.max}};
        const auto cell = [](const Area(&spans)[3], int column, int row) {
            return Area{{spans[column].min.x, spans[row].min.y}, {spans[column].max.x, spans[row].max.y}};
        };
        // Outlines and shadows leave their middle unpainted.
        if (!isHollow) PaintFlat(brush, pieces[1]);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (row != 1 || column != 1)
                    list_.Add(brush, cell(pieces, column, row), cell(uvs, column, row), {sprite.texture});
            }
        }
    }

    const PlacedWidget& widget_;
    SpriteCache& sprites_;
    TriangleList& list_;
    Shade shade_;
    bool isUpright_;
    float scale_;  ///< own pixels per canvas unit
    Affine toWindow_;
    Area box_;
};

}  // namespace

void PaintScreen(const Screen& screen, SpriteCache& sprites, TriangleList& list) {
    for (const PlacedWidget& widget : screen.Widgets()) {
        const Area reach = widget.bounds.Grown(kOverhangUnits * screen.PixelsPerUnit());
        if (widget.opacity <= 0 || widget.bounds.IsEmpty() || reach.Within(widget.clip).IsEmpty()) continue;
        if (!widget.image && !widget.text && !widget.scroll) continue;
        WidgetPainter painter(widget, screen.PixelsPerUnit(), sprites, list);
        if (widget.image) painter.PaintImage(*widget.image);
        if (widget.text) painter.PaintText(*widget.text);
        if (widget.scroll && widget.scroll->Range() > 0) painter.PaintScrollBar(*widget.scroll);
    }
}

}  // namespace engine
