/*
 * Builds the banners that announce a ball's outcome and those that head a card between balls.
 * `Banner` makes the plate and its flashes, `Say` puts words on it, and the handles then go to a
 * `SummaryBar` or, wrapped by `Timed`, to `ExtraBanners`. Words that depend on play start empty,
 * and a subscription to the referee's results rewrites the runs unit and the boundary call.
 * `AddBanners` makes the bar first, because its helpers fill the bar's fields.
 */
#include "match/hud/extra_banners.h"
#include "match/hud/hide_ball_summary.h"
#include "match/hud/summary_bar.h"
#include "scenes/match/hud/hud.h"

namespace scenes::hud {

using namespace engine;

namespace {

/// Below the power bar.
constexpr float kBannerTop = 84;
constexpr float kBannerSeconds = 1.2f;

/// A leaning plate that snaps open between two flashes of its colour. Its words slam down after it.
struct Banner {
    // The row lays out its children in the order they are added, so the left flashes, the plate
    // and the right flashes are built in that sequence. `Paint` comes last because it colours the
    // plate and each flash collected so far. Sizes follow the height: 84 gives a gap of 14 and
    // side padding of 35.28.
    Banner(Object& layer, Color color, float height) {
        root =
            art::Row(layer, 7).Named("banner").At(kTop).Height(height).Margin({0, kBannerTop, 0, 0}).Hidden();
        AddFlashes(-1);
        plate = art::Row(root, height / 6).Slant(art::kSlant).Pad({height * 0.42f, 0}).Justify(Align::Center);
        plate.Shadow(kBlack.WithAlpha(0.4f), 18);
        art::AddEntrance(plate, {.scale = {0.1f, 1}, .seconds = 0.22f});
        AddFlashes(1);
        Paint(color);
    }

    // Letter size is a share of the banner's height, so 84 at 0.86 gives 72.24. Repeated calls add
    // further words to the same plate, in order.
    art::Node<Text> Say(std::string text, float share = 0.86f) const {
        auto words = art::Heading(plate, std::move(text), root->height.value * share).Centered();
        art::AddEntrance(words,
                         {.scale = Vec2{2.6f}, .delay = 0.06f, .seconds = 0.3f, .ease = Ease::OutBack});
        return words;
    }

    /// A line on a tab beneath the plate.
    art::Node<Text> Subtitle(std::string text) const {
        auto tab = art::Heading(root, std::move(text), 30).Centered().Tint(kGlass).Slant(art::kSlant);
        tab.Floating(kBottom).Size(kFit, 40).Pad({26, 0}).Margin({0, 0, 0, -40});
        art::AddEntrance(tab, {.offset = {0, 24}, .delay = 0.2f});
        return tab;
    }

    // Const, so that a lambda holding a copy of the banner can still repaint it: copies captured
    // by a lambda are const unless it is `mutable`.
    void Paint(Color color) const {
        plate.Gradient(color, color.Shaded(0.7f)).Outline(Mix(color, kWhite, 0.55f));
        for (const auto& flash : flashes) flash.Tint(Mix(color, kWhite, 0.35f));
    }

    art::Node<> root, plate;
    std::vector<art::Node<Image>> flashes;

private:
    /// `side` is -1 for the left.
    void AddFlashes(float side) {
        const float height = root->height.value;
        // The pair reads outer, inner on the left (true, false) and inner, outer on the right
        // (false, true), which keeps the thin flash at both ends. At a height of 124 the widths
        // are 6.2 and 14.88.
        for (const bool isOuter : {side<0, side> 0}) {
            auto flash =
                art::Shape(root, kWhite).Slant(art::kSlant).Width(height * (isOuter ? 0.05f : 0.12f));
            art::AddEntrance(flash,
                             {.offset = {side * (isOuter ? 420 : 260), 0}, .seconds = isOuter ? 0.4f : 0.3f});
            flashes.push_back(flash);
        }
    }
};

constexpr float kSmall = 64, kMedium = 84, kLarge = 124;

void AddScoringBanners(Object& layer, SummaryBar& bar, MatchReferee& referee) {
    const Banner runs(layer, art::kPaper, kMedium);
    bar.summaryParent_Runs = runs.root;
    bar.text_Runs = runs.Say("").Ink(art::kNight);
    const auto unit = runs.Say("", 0.62f).Ink(art::kControl);

    const Banner boundary(layer, kFourColor, kLarge);
    bar.summaryParent_Boundaries = boundary.root;
    // 92 square with a radius of 46 makes a disc for the number.
    bar.text_Boundaries =
        boundary.Say("", 0.66f).Ink(art::kNight).Tint(kWhite).Size(92, 92).Round(46).At(kMiddle);
    const auto call = boundary.Say("").Shadowed();

    // Captures by value, since these handles are locals that are gone by the time a ball is
    // bowled. Each result updates both banners, whichever is shown: 1 run gives "RUN", 0 gives
    // "RUNS", and anything but 6 leaves the other at "FOUR!".
    referee.onResult.Subscribe(bar, [=](const BallData& ball) {
        unit->text = ball.runsScored == 1 ? "RUN" : "RUNS";
        call->text = ball.runsScored == 6 ? "SIX!" : "FOUR!";
        boundary.Paint(ball.runsScored == 6 ? kSixColor : kFourColor);
    });

    const Banner wide(layer, kWideColor, kMedium);
    bar.summaryParent_Wides = wide.root;
    wide.Say("WIDE BALL", 0.74f).Shadowed();
}

/// Between balls the camera is close on a player, so the banner heads his card and leaves him in view.
Banner AddCardHeading(Object& parent, Color color) {
    const Banner banner(parent, color, kSmall);
    // Replaces the top position set by the constructor. The lower margin is 124 + 112 + 10 = 246,
    // which leaves 10 between the banner and the card's upper edge.
    banner.root.At(kBottomLeft).Margin({kEdgeMargin + 8, kAboveStrip + kCardHeight + 10});
    return banner;
}

void AddInterludeBanners(Object& layer, SummaryBar& bar, MatchReferee& referee) {
    const Banner out = AddCardHeading(layer, kWicketColor);
    bar.summaryParent_Wickets = out.root;
    out.Say("OUT").Shadowed();

    const Banner milestone = AddCardHeading(layer, art::kGold);
    bar.summaryParent_Celebrate = milestone.root;
    milestone.Say(art::icon::kStar, 0.46f).Ink(art::kNight);
    bar.text_Celebrate = milestone.Say("").Ink(art::kNight);
    milestone.Say(art::icon::kStar, 0.46f).Ink(art::kNight);

    auto newOver = art::Box(layer, "new over");
    bar.summaryParent_NewOver = newOver;
    const Banner title = AddCardHeading(newOver, art::kAccent);
    title.Say("NEW OVER").Ink(art::kNight);
    // A banner's root starts hidden, but here the surrounding box is what the bar is given, so the
    // title has to be on already.
    title.root.Self().SetActive(true);
    AddBowlerCard(newOver, referee);
}

SummaryBarObject& Timed(const Banner& banner, art::Node<Text> line, float seconds) {
    auto& timed = banner.root.Self().Add<SummaryBarObject>();
    timed.parent = banner.root;
    timed.textMesh = {line};
    timed.showTime = seconds;
    return timed;
}

SummaryBarObject& AddResultBanner(Object& layer, std::string title, Color color, Color ink) {
    const Banner banner(layer, color, kLarge);
    banner.Say(std::move(title), 0.78f).Ink(ink);
    // The title stays fixed; the empty subtitle is the line handed over to be filled in.
    return Timed(banner, banner.Subtitle(""), kBannerSeconds);
}

void AddExtraBanners(Object& layer, MatchReferee& referee) {
    auto& extras = layer.Add<ExtraBanners>();
    extras.referee = referee;

    const Banner dot(layer, art::kMuted, kSmall);
    extras.dot = Timed(dot, dot.Say("DOT BALL", 0.66f).Ink(art::kNight), kBannerSeconds);
    const Banner wicket(layer, kWicketColor, kLarge);
    extras.wicket = Timed(wicket, wicket.Say("", 0.72f).Shadowed(), 2 * kBannerSeconds);

    extras.won = AddResultBanner(layer, "VICTORY!", art::kAccent, art::kNight);
    extras.tied = AddResultBanner(layer, "ALL SQUARE", art::kControl, art::kInk);
    extras.lost = AddResultBanner(layer, "MATCH OVER", art::kControl, art::kInk);
}

Object& AddContinueButton(Object& layer, MatchReferee& referee) {
    auto& skip = layer.Add<HideBallSummary>();
    skip.referee = referee;

    auto button = art::SecondaryButton(layer, "CONTINUE", "continue", art::icon::kNext).Triggers(skip);
    button.At(kBottomRight).Margin({kEdgeMargin + 6, kAboveStrip - 24});
    return button;
}

}  // namespace

void AddBanners(Object& layer, MatchReferee& referee) {
    auto& bar = layer.Add<SummaryBar>();
    referee.summaryBar = bar;
    bar.showDuration = kBannerSeconds;
    AddScoringBanners(layer, bar, referee);
    AddInterludeBanners(layer, bar, referee);
    AddExtraBanners(layer, referee);
    bar.hideSummaryButton = AddContinueButton(layer, referee);
}

}  // namespace scenes::hud
