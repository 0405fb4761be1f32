/*
 * Covers the screen with one of the game's own adverts, taken in turn from a text asset. A
 * `HouseAdvert` on the layer receives the closing and store clicks. An ordinary advert can be
 * continued at once; a rewarded one starts with that button hidden and a countdown in the row, and
 * the component is given both.
 */
#include "scenes/services/house_advert_screen.h"

#include "art/ui/kit.h"
#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/scene/tween.h"
#include "services/adverts/house_advert.h"
#include "services/links/links.h"

namespace scenes {
namespace {

// Just under the toasts, so a message can still appear over an advert.
constexpr int kAdvertOrder = art::kToastOrder - 1;

int& advertsShown = engine::PerRun(0);

struct Creative {
    std::string picture;
    engine::Color light, dark;
    std::string mode, headline, punchLine, text;
};

Creative NextCreative() {
    const auto lines = engine::Split(engine::Trim(engine::ReadAsset("data/house_adverts.txt")), '\n');
    const auto cells = engine::Split(lines.at(1 + advertsShown++ % (lines.size() - 1)), '|');
    // Reads the cell as base 16. A missing cell, or one that does not begin with a number, throws.
    const auto color = [&](size_t cell) {
        return engine::Color::Hex(std::stoul(cells.at(cell), nullptr, 16));
    };
    return {cells.at(0), color(1), color(2), cells.at(3), cells.at(4), cells.at(5), cells.at(6)};
}

void AddPoster(engine::Object& parent, const Creative& creative) {
    auto poster = art::Row(parent).Fill().MaxWidth(1280).At(engine::kMiddle);

    auto words =
        art::Column(poster, 0).Fill().Justify(engine::Align::Center).Pad({art::kPageMargin, 0, 0, 0});
    art::Chip(words, "RUN CHASE " + creative.mode).At(engine::kTopLeft).Margin({0, 0, 0, art::kGap});
    art::Heading(words, creative.headline, 104);
    art::Heading(words, creative.punchLine, 104).Ink(art::kAccent);
    art::Paragraph(words, creative.text, 25).Ink(art::kPaper).Margin({0, art::kGap, art::kPageMargin, 0});
    engine::TweenFromOffset(words, {-80, 0, 0}, 0.5f, {.ease = engine::Ease::OutCubic, .realTime = true});

    auto stage = art::Box(poster).Fill();
    auto rays = art::Picture(stage, "pictures/adverts/rays.svg");
    rays.Self().SetLocalScale(engine::Vec3{1.5f});
    // Ten turns in 600 seconds, so 6 degrees a second at an even pace, on real time rather than
    // game time.
    engine::Tween(*rays, 600,
                  [rays](float t) {
                      rays.Self().SetLocalRotation(engine::Euler({0, 0, t * 3600}));
                  },
                  {.ease = engine::Ease::Linear, .realTime = true});
    engine::Object& picture = art::Picture(stage, creative.picture);
    picture.SetLocalScale(engine::Vec3{0.6f});
    engine::TweenLocalScale(picture, engine::Vec3{1}, 0.5f,
                            {.ease = engine::Ease::OutBack, .realTime = true});
}

void AddCountdown(engine::Object& row, HouseAdvert& advert) {
    auto waiting = art::Row(row);
    advert.whileWatching = waiting;
    art::Label(waiting, "Watch to the end for your reward");
    auto dial = art::Shape(waiting, art::kNight.WithAlpha(0.5f)).Size(72, 72).Round(36);
    auto sweep = art::Shape(dial, art::kAccent).Round(36);
    sweep->fillDirection = engine::Image::Direction::Clockwise;
    sweep->fillAmount = 0;
    advert.progress = sweep;
    // The inner disc is 72 - 2 * 7 = 58 across, so the sweep shows as a ring 7 wide around the
    // number.
    advert.countdown = art::Heading(art::Shape(dial, art::kNight).Margin(7).Round(36), "", 40).Centered();
}

}  // namespace

void ShowHouseAdvert(platform::HouseAdverts& network, platform::AdFormat format) {
    const Creative creative = NextCreative();
    const bool rewarded = format == platform::AdFormat::Rewarded;

    auto layer = art::Layer(engine::Scenes::Root(), "advert", kAdvertOrder);
    // Lets the advert outlast a scene change that happens beneath it.
    layer.Self().KeepAcrossScenes();
    auto& advert = layer.Self().Add<HouseAdvert>(network);
    auto screen = art::Column(layer, 0).Pad({art::kPageMargin, 28}).Blocking();
    screen.Gradient(creative.dark, creative.light, engine::Image::Direction::Right);

    auto top = art::Row(screen);
    art::Caption(top, "ADVERTISEMENT").Fill();
    art::IconButton(top, art::icon::kClose, "back").OnClick(advert, &HouseAdvert::Close);

    AddPoster(screen, creative);

    auto bottom = art::Row(screen).Height(72);
    // The click is reported to the advert before the store opens.
    art::SecondaryButton(bottom, "STORE PAGE", "store", art::icon::kLink)
        .OnClick(advert, &HouseAdvert::Click)
        .OnClick(OpenPlayStore::Open);
    art::Spacer(bottom);
    auto onward = art::PrimaryButton(bottom, rewarded ? "COLLECT REWARD" : "CONTINUE", "continue",
                                     rewarded ? art::icon::kGift : art::icon::kNext);
    onward.Height(72).OnClick(advert, &HouseAdvert::Close);
    // An ordinary advert is finished here, with its button visible. A rewarded one hands the
    // hidden button over as `whenWatched`.
    if (!rewarded) return;
    advert.whenWatched = onward.Hidden();
    AddCountdown(bottom, advert);
}

}  // namespace scenes
