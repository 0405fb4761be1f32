/*
 * Builds small displays that show a value or a state: tags, balances, figures, ratings, progress,
 * stars and a spinner. They are put together from the basic builders, and callers update them
 * later through the fields of the returned node. Two of them carry a component that works every
 * frame: `RatingPlate` moves the text's colour onto the plate behind it, and `Spin` turns the
 * ring.
 */
#include "art/ui/indicators.h"

#include "art/ui/basics.h"
#include "art/ui/icons.h"
#include "engine/scene/clock.h"

namespace art {
namespace {

using engine::Color;
using engine::Object;
using engine::Text;

constexpr float kUnlitAlpha = 0.2f;

// Dark ink on a bright plate and light ink on the rest; a luminance of exactly 0.5 counts as dark.
Color InkOn(Color plate) {
    return plate.Luminance() > 0.5f ? kNight : kInk;
}

class Spin : public engine::Component {
public:
    void OnUpdate() override {
        // Scaled by the real time of the frame, so the speed does not depend on the frame rate: a
        // frame of 0.05 seconds turns it by 18 degrees.
        Self().Rotate(engine::AngleAxis(-kDegreesPerSecond * engine::Time::RealDelta(), engine::kForward));
    }

private:
    static constexpr float kDegreesPerSecond = 360;
};

/// Rating colours run from near black to bright lime, and no one background suits them all. So the plate
/// takes the colour, and the figure is drawn in whichever ink stands out from it.
class RatingPlate : public engine::Component {
public:
    engine::Ref<Text> figure;
    engine::Ref<engine::Image> plate;

    void OnEnable() override { Paint(); }
    // A list can hold hundreds of these, and the figure's colour seldom changes.
    void OnLateUpdate() override {
        // The readable ink goes into `shownIn`, so `color` keeps the rating's colour and can be
        // compared here.
        if (figure->color != paintedFor_) Paint();
    }

private:
    void Paint() {
        paintedFor_ = figure->color;
        // A see-through colour is blended into `kRaised` and the plate stays opaque: at alpha 0.5
        // it is halfway between the two, at 0 it is plain `kRaised`.
        plate->color = engine::Mix(kRaised, paintedFor_, engine::Clamp01(paintedFor_.a)).WithAlpha(1);
        figure->shownIn = InkOn(plate->color);
    }

    Color paintedFor_;
};

}  // namespace

Node<Text> Chip(Object& parent, std::string text, Color color) {
    auto chip = Caption(parent, std::move(text)).Named("chip").FontSize(14).Centered();
    chip.Ink(InkOn(color)).Tint(color).Round(4).Slant(kSlant);
    return chip.Size(engine::kFit, 28).Pad({12, 0});
}

// The left padding of 52 keeps the text clear of the floating symbol, which ends at 43 as a
// picture (7 + 36) and at 40 as an icon (16 + 24).
Node<Text> Counter(Object& parent, std::string symbol, std::string text, Color color) {
    auto counter = Heading(parent, std::move(text), 30).Named("counter").RightAligned();
    counter.Tint(kNight.WithAlpha(0.75f))
        .Round(24)
        .Outline(kLine, 1)
        .Size(engine::kFit, 48)
        .MinSize(110, 0)
        .Pad({52, 0, 20, 0});
    // A dot marks a file name: "coin.png" would be loaded as a picture, while "coin" would be
    // taken for an icon.
    const bool isAsset = symbol.find('.') != std::string::npos;
    if (isAsset)
        Picture(counter, std::move(symbol), 36).Floating(engine::kMiddleLeft).Margin(7);
    else
        Icon(counter, std::move(symbol), 24, color).Floating(engine::kMiddleLeft).Margin({16, 0});
    return counter;
}

Node<Text> Stat(Object& parent, std::string caption, std::string value, float size) {
    // The caption hangs in the figure's padding, so that the figure is the widget its caller places.
    constexpr float kCaptionHeight = 20;
    auto stat =
        Heading(parent, std::move(value), size).Named("stat").Centered().Pad({0, 0, 0, kCaptionHeight});
    // With a size of 48 and the heading's line spacing of 1.05 this gives 50.4 for the figure and
    // 20 for the caption, 70.4 in all. The caption's negative margin then moves it down into that
    // padding.
    stat.Height(size * stat->format.lineSpacing + kCaptionHeight);
    Caption(stat, std::move(caption))
        .Named("caption")
        .Centered()
        .At(engine::kBottom)
        .Margin({0, 0, 0, -kCaptionHeight});
    return stat;
}

Node<Text> Rating(Object& parent, std::string value, float size) {
    auto rating = Heading(parent, std::move(value), size).Named("rating").Centered().Ink(kPaper);
    auto painter = rating.With<RatingPlate>();
    painter->figure = rating;
    painter->plate = rating.Plate();
    // The plate grows with the figure: at size 28 it is 35 high and at least 47.6 wide, so short
    // and long values line up in a list.
    return rating.Tint(kPaper).Round(6).Size(engine::kFit, size * 1.25f).MinSize(size * 1.7f, 0).Pad({8, 0});
}

Node<engine::Image> ProgressBar(Object& parent, float amount, Color color) {
    auto bar = Shape(parent, color).Named("progress").Size(engine::kFill, 12).Round(6);
    bar->trackColor = kNight.WithAlpha(0.8f);
    bar->fillAmount = amount;
    return bar;
}

// A `lit` of 0 or less leaves all the stars faint, and one above `count` lights them all without
// adding more.
Node<> Stars(Object& parent, int lit, int count, float size) {
    auto stars = Row(parent, size / 7).Named("stars").Size(engine::kFit, size);
    for (int i = 0; i < count; ++i)
        Icon(stars, icon::kStar, size, kGold.WithAlpha(i < lit ? 1 : kUnlitAlpha));
    return stars;
}

Node<engine::Image> Spinner(Object& parent, float size) {
    auto ring = Shape(parent, engine::kClear)
                    .Named("spinner")
                    .Size(size, size)
                    .Round(size)
                    .Outline(kAccent, size / 9);
    ring->fillDirection = engine::Image::Direction::Clockwise;
    // The quarter left open is what makes the turning visible; a closed ring would seem to stand
    // still.
    ring->fillAmount = 0.75f;
    ring.With<Spin>();
    return ring;
}

}  // namespace art
