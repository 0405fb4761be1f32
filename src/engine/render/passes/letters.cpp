/*
 * Turns the texts worth showing in a view into textured panels of one mesh. Draw sorts them and
 * sets a frame for each, Add lays a text out in ems and puts down its plate and glyphs, and Find
 * renders a character into the shared atlas when it is first met. The atlas fills while panels are
 * added, so the draw call has to come last.
 */
#include "engine/render/passes/letters.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

constexpr int kAtlasSide = 1024;
constexpr int kCellSide = 80;
constexpr int kCellsAcross = kAtlasSide / kCellSide;
constexpr int kCellMargin = 6;  ///< keeps neighbours apart in the smaller mip levels
constexpr float kEmPixels = 64;
constexpr float kCapitalEms = 2 * kCapitalMiddleEms;
constexpr float kSmallestShare = 0.002f;  ///< of the view's height; anything less is a smudge
constexpr Vec2 kPlateMarginEms{0.3f, 0.02f};
/// The first cell is solid, for plates.
constexpr Vec2 kSolidUv{kCellSide / 2.f / kAtlasSide};

Mat4 Frame(const Text3D& text, const View& view) {
    const Object& object = text.Self();
    // The scale loses its signs here, so a mirrored object cannot turn its text back to front.
    if (text.facesCamera) return Compose(object.Position(), view.rotation, glm::abs(object.Scale()));
    Mat4 frame = object.WorldMatrix();
    if (text.neverMirrored && Mirrors(frame)) frame[0] = -frame[0];
    return frame;
}

/// In the xy plane, from a corner and size given with y down.
void AddPanel(MeshBuilder& builder, Vec2 topLeft, Vec2 size) {
    const Vec2 end = topLeft + size;
    builder.Quad({topLeft.x, -topLeft.y, 0}, {end.x, -topLeft.y, 0}, {end.x, -end.y, 0},
                 {topLeft.x, -end.y, 0});
}

}  // namespace

Letters::Letters()
    : atlas_(std::make_shared<Texture>([] {
          Bitmap bitmap({kAtlasSide, kAtlasSide});
          bitmap.FillRect({0, 0}, PixelSize{kCellSide - kCellMargin}, kWhite);
          return bitmap;
      })) {}

const Letters::Glyph& Letters::Find(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    // Counted after the insertion, so the first character gets cell 1 and the solid cell 0 is left
    // alone.
    const int cell = static_cast<int>(glyphs_.size());
    // With 12 cells across, 143 characters fit. Later ones keep an empty entry whose panel has no
    // size, so AddFace drops it and nothing shows.
    if (!isNew || cell >= kCellsAcross * kCellsAcross) return entry->second;

    const GlyphPicture picture = RenderGlyph(character, FontFor(character, Font::Heading), kEmPixels);
    // Cell 13 is at column 1, row 1, so its picture starts at pixel (86, 86).
    const PixelSize corner = PixelSize(cell % kCellsAcross, cell / kCellsAcross) * kCellSide + kCellMargin;
    atlas_->Edit().Stamp(picture.coverage, corner, kWhite);
    // A clear border lets the edges fade out instead of being cut.
    constexpr float kBorder = 3;
    const Vec2 topLeft = Vec2(corner) - kBorder;
    const Vec2 size = Vec2(picture.coverage.size) + 2 * kBorder;
    entry->second = {{topLeft / Vec2(kAtlasSide), (topLeft + size) / Vec2(kAtlasSide)},
                     (Vec2(picture.offset) - kBorder) / kEmPixels,
                     size / kEmPixels};
    return entry->second;
}

void Letters::Add(MeshBuilder& builder, const Text3D& text) {
    const float em = text.height / kCapitalEms;
    const TextLayout layout = LayOutText(text.text, {.font = Font::Heading,
                                                     .size = 1,
                                                     .align = Align::Center,
                                                     .lineSpacing = 1.1f,
                                                     .letterSpacing = 0.03f});
    if (layout.glyphs.empty()) return;
    // Only the width is squeezed: for a text 8 ems wide, an em of 0.5 and a limit of 3, the em
    // becomes 0.375 wide but stays 0.5 high.
    const float emWidth = text.maxWidth > 0 ? std::min(em, text.maxWidth / layout.extent.x) : em;
    builder.transform *= Compose(Vec3{0}, kUnrotated, {emWidth, em, 1});
    if (text.plate.a > 0) {
        builder.color = text.plate;
        // Both corners are the same spot, so the whole plate samples the solid cell.
        builder.uv = {kSolidUv, kSolidUv};
        AddPanel(builder, -layout.extent / 2.f - kPlateMarginEms, layout.extent + kPlateMarginEms * 2.f);
    }
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Glyph& glyph = Find(placed.character);
        builder.color = placed.color.value_or(text.color);
        builder.uv = glyph.uv;
        AddPanel(builder, placed.pen + glyph.offset - layout.extent / 2.f, glyph.size);
    }
}

void Letters::Draw(Surfaces& surfaces, const View& view, std::vector<const Text3D*> texts) {
    // Far to near, so that nearer panels are drawn over farther ones.
    std::ranges::stable_sort(
        texts, {}, [&](const Text3D* text) { return -LengthSquared(text->Self().Position() - view.eye); });
    MeshBuilder builder;
    for (const Text3D* text : texts) {
        // Set afresh for each text, because Add multiplies its em scale into it.
        builder.transform = Frame(*text, view);
        const Vec3 centre = builder.transform[3];
        const float height = text->height * glm::length(Vec3(builder.transform[1]));
        // The radius allows one text height for each element of the string, a rough bound that
        // needs no layout.
        const bool isSeen = view.Sees(centre, height * static_cast<float>(text->text.size()));
        if (isSeen && view.ApparentSize(centre, height) > kSmallestShare) Add(builder, *text);
    }
    Material ink = Material::Overlay(kWhite, atlas_);
    ink.doubleSided = false;
    surfaces.Draw(builder.Take(), ink);
}

}  // namespace engine
