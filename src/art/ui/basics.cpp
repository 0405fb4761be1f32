/*
 * Builds the plain widgets that the richer ones are put together from. Each function adds a child
 * object under the parent it is given and returns a node, so the caller can go on chaining
 * setters. Containers and shapes come down to `Box`, and everything written goes through `Words`,
 * so a change to either reaches nearly every widget. Making a `Layer` also sets up the click
 * sound, once for the whole run.
 */
#include "art/ui/basics.h"

#include "art/sounds.h"
#include "engine/ui/canvas.h"

namespace art {
namespace {

using engine::Flow;
using engine::Image;
using engine::Object;
using engine::Text;

/// Owns the subscription that gives every button its click, from the run's first screen on.
auto& clickListener = engine::PerRun<std::shared_ptr<engine::Entity>>();

// Returns early once the entity exists, so further layers do not subscribe again and make one
// click sound several times.
void ListenForClicks() {
    if (clickListener) return;
    clickListener = std::make_shared<engine::Entity>();
    engine::Button::onAnyClick.Subscribe(*clickListener, [](engine::Button&) { PlayEffect(Sound::Click); });
}

// The format replaces the text's own as a whole: whatever a caller leaves out of its braces gets
// the default of `TextFormat`.
Node<Text> Words(Object& parent, std::string text, const engine::TextFormat& format, engine::Color color) {
    auto words = Box(parent, "text").With<Text>().Ink(color);
    words->text = std::move(text);
    words->format = format;
    return words;
}

}  // namespace

Node<> Layer(Object& parent, std::string name, int sortOrder) {
    ListenForClicks();
    Node<> layer = Box(parent, std::move(name));
    layer.Self().Add<engine::Canvas>(sortOrder);
    return layer;
}

Node<> Box(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<engine::Widget>();
}

Node<> Row(Object& parent, float gap) {
    return Box(parent, "row").AsRow().Gap(gap);
}

Node<> Column(Object& parent, float gap) {
    return Box(parent, "column").AsColumn().Gap(gap);
}

Node<> Grid(Object& parent, int columns, float gap) {
    return Box(parent, "grid").AsGrid(columns).Gap(gap);
}

Node<> Spacer(Object& parent) {
    return Box(parent, "spacer").Fill();
}

Node<Image> Panel(Object& parent) {
    return Shape(parent, kPanel)
        .Named("panel")
        .AsColumn()
        .Gap(12)
        .Pad(kPanelPadding)
        .Round(kRadius + 4)
        .Outline(kLine, 1);
}

// Returns the panel and not the header, so what the caller adds lands in the column below the
// heading. The title fills the header, which pushes anything added there later to the far end.
Node<Image> Section(Object& parent, std::string title) {
    auto panel = Panel(parent).Named("section");
    auto header = Row(panel, 12).Named("header");
    Shape(header, kAccent).Size(6, 22).Slant(kSlant);
    Heading(header, std::move(title), 30).Named("title").Fill();
    return panel;
}

Node<Image> Divider(Object& parent) {
    const auto* around = parent.Get<engine::Widget>();
    auto line = Shape(parent, kLine).Named("divider");
    return around && around->flow == Flow::Row ? line.Width(1) : line.Height(1);
}

Node<Text> Heading(Object& parent, std::string text, float size) {
    return Words(parent, std::move(text),
                 {.font = engine::Font::Heading, .size = size, .lineSpacing = 1.05f, .letterSpacing = 0.025f},
                 kInk);
}

Node<Text> Label(Object& parent, std::string text, float size) {
    return Words(parent, std::move(text), {.size = size}, kInk);
}

Node<Text> Paragraph(Object& parent, std::string text, float size) {
    return Words(parent, std::move(text), {.size = size, .lineSpacing = 1.4f, .wrap = true}, kMuted);
}

Node<Text> Caption(Object& parent, std::string text) {
    return Words(parent, std::move(text),
                 {.font = engine::Font::Bold, .size = kCaptionSize, .letterSpacing = 0.06f}, kMuted);
}

Node<Image> Shape(Object& parent, engine::Color color) {
    return Box(parent, "shape").With<Image>().Tint(color);
}

Node<Image> Picture(Object& parent, std::string asset, engine::Length size) {
    auto picture = Shape(parent, engine::kWhite).Named("picture").Size(size, size);
    picture->picture = std::move(asset);
    // Hides the white shape itself, so that an empty asset leaves nothing to see.
    picture->showsShape = false;
    return picture;
}

// A picture without an asset, so no shape is drawn behind the icon. The later `Tint` replaces the
// white that `Picture` sets.
Node<Image> Icon(Object& parent, std::string icon, float size, engine::Color color) {
    auto image = Picture(parent, "", size).Named("icon").Tint(color);
    image->icon = std::move(icon);
    return image;
}

}  // namespace art
