/*
 * Draws the faces of buttons, tiles and the text field from shapes, headings and icons. The face
 * builders return a bare image; the templates in the header then add the button class with `With`,
 * so one face serves any class. `TextInput` differs in that it attaches its own component and
 * hands it the label to write into.
 */
#include "art/ui/buttons.h"

#include "art/ui/basics.h"

namespace art {
namespace {

using engine::Color;
using engine::Image;
using engine::Object;

constexpr float kButtonRadius = 7;

struct ButtonStyle {
    Color top, bottom, ink;
    float fontSize;
    float leastWidth;
};

// The default case is the look of `Secondary`, and an emphasis without a case of its own would get
// it too.
ButtonStyle StyleOf(Emphasis emphasis) {
    switch (emphasis) {
        case Emphasis::Primary: return {kAccent, Color::Hex(0xA4DC0C), kNight, 36, 210};
        case Emphasis::Danger: return {Color::Hex(0xDD3550), Color::Hex(0xB22340), kInk, 29, 140};
        default: return {kControl, kControl.Shaded(0.76f), kInk, 29, 140};
    }
}

}  // namespace

Node<Image> ButtonFace(Object& parent, std::string label, std::string name, std::string icon,
                       Emphasis emphasis) {
    const ButtonStyle style = StyleOf(emphasis);
    auto face = Shape(parent, style.top).Named(std::move(name)).Gradient(style.top, style.bottom);
    // Only the width has a minimum: a primary button with a very short label is still 210 wide,
    // and a long label widens it. The height stays at `kTargetSize`.
    face.Round(kButtonRadius).Slant(kSlant).Height(kTargetSize).MinSize(style.leastWidth, 0);
    face.AsRow().Gap(12).Pad({26, 0}).Justify(engine::Align::Center);
    if (emphasis == Emphasis::Primary)
        face.Shadow(kAccent.WithAlpha(0.3f), 16);
    else
        face.Outline(kLine, 1);

    Heading(face, std::move(label), style.fontSize).Named("label").Ink(style.ink).Centered();
    if (icon.empty()) return face;
    // An arrow leads onwards from the words; any other icon introduces them.
    const bool trails = icon == icon::kNext;
    // `trails` is worked out before this line because the move gives the string away. The icon is
    // added after the label and so already stands last, where an arrow belongs.
    auto symbol = Icon(face, std::move(icon), trails ? 22 : 25, style.ink);
    // Children are laid out in their order, so index 0 puts the icon before the label.
    if (!trails) symbol.Self().SetSiblingIndex(0);
    return face;
}

Node<Image> IconButtonFace(Object& parent, std::string icon, std::string name) {
    const ButtonStyle style = StyleOf(Emphasis::Secondary);
    auto face = Shape(parent, style.top).Named(std::move(name)).Gradient(style.top, style.bottom);
    face.Size(kTargetSize, kTargetSize).Round(kRadius + 4).Outline(kLine, 1);
    Icon(face, std::move(icon), 29);
    return face;
}

Node<Image> TileFace(Object& parent, std::string name, const TileContent& content) {
    auto tile = Shape(parent, content.color).Named(std::move(name));
    tile.Gradient(content.color, engine::Mix(content.color, kPanel, 0.78f))
        .Round(kRadius + 4)
        .Outline(kLine, 1);
    tile.AsColumn().Gap(2).Pad({14, 14}).MinSize(140, 130);

    // The limit is 84 only when an icon stands in for a missing picture. With a picture, or with
    // neither, it is 240.
    auto picture = Picture(tile, content.picture)
                       .Margin({0, 2, 0, 8})
                       .MaxHeight(content.picture.empty() && !content.icon.empty() ? 84 : 240);
    picture->icon = content.icon;
    Heading(tile, content.title).Named("title").Centered();
    Paragraph(tile, content.subtitle, 17).Named("subtitle").Centered().Ink(kInk.WithAlpha(0.72f));
    return tile;
}

Node<engine::TextField> TextInput(Object& parent, std::string placeholder, std::string name) {
    auto field = Shape(parent, kNight).Named(std::move(name)).With<engine::TextField>();
    field.Height(kTargetSize).MinSize(320, 0).Round(kRadius).Outline(kControl).AsRow().Gap(12).Pad({20, 0});
    field->placeholder = std::move(placeholder);
    // The label starts empty but fills the row, which keeps the edit icon at the far end whatever
    // is typed.
    field->display = Label(field, "", 24).Fill();
    Icon(field, icon::kEdit, 22, kMuted);
    return field;
}

}  // namespace art
