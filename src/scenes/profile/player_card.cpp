/*
 * Builds the card with the player's name, level, XP and credits, and the level counter for a top
 * bar. The code here lays out labels and attaches a display component to those that show live
 * figures; for XP, an enum value tells the component which figure to show. Only the test for the
 * top level and the first credits text read the player's data directly.
 */
#include "scenes/profile/player_card.h"

#include <fmt/core.h>

#include "art/ui/kit.h"
#include "profile/displays/get_xp_display.h"
#include "profile/displays/profile_labels.h"
#include "profile/player_data.h"

namespace scenes {
namespace {

using XP = GetXPDisplay::XPDisplayEnum;

constexpr float kCardWidth = 320;
constexpr float kBadgeSize = 190;

// The display component goes on the label's own object, so each label can carry a different
// figure.
void ShowXP(engine::Object& label, XP figure) {
    label.Add<GetXPDisplay>().en = figure;
}

// The empty test guards back(), which may not be called on an empty vector. The last goal is taken
// as the highest: with goals of 100 and 250, an XP of 250 is at the top and 249 is not.
bool IsAtTopLevel() {
    const LevelXP& table = *PlayerData::level;
    return !table.goals.empty() && PlayerData::xpa->GetXP() >= table.goals.back();
}

void AddLevelBadge(engine::Object& card) {
    auto badge = art::Shape(card, art::kNight).Size(kBadgeSize, kBadgeSize).Round(kBadgeSize);
    badge.Gradient(art::kControl, art::kNight).Outline(art::kSky, 6).Shadow(art::kSky.WithAlpha(0.35f), 28);
    // The words get 140 of the badge's 190, which keeps them clear of the ring.
    auto words = art::Column(badge, 0).At(engine::kMiddle).Width(kBadgeSize - 50);
    art::Caption(words, "LEVEL").Centered().FontSize(18);
    art::Heading(words, "", 104).Centered().With<GetLevelDisplay>();
}

void AddXPBar(engine::Object& card) {
    auto progress = art::Column(card, art::kSmallGap);
    auto track = art::Shape(progress, art::kNight).Height(18).Round(9).Outline(art::kLine, 1);
    auto bar = art::Shape(track, art::kSky).At(engine::kMiddleLeft).Size(engine::Share(1), 18).Round(9);
    auto growth = bar.With<GetXPDisplay>();
    // The bar is laid out at the full width of its track, and GetXPDisplay is told to treat it as
    // the progress to the next level.
    growth->en = XP::Bar_XpToNextLevel;
    growth->waitTime = 0.15f;
    growth->lerpSpeed = 5;
    // With no next goal there are no figures to put under the bar, so one line takes their place.
    // The bar itself has been added already and stays.
    if (IsAtTopLevel()) {
        art::Label(progress, "Top level reached", 19).Centered().Ink(art::kGold);
        return;
    }

    auto ends = art::Row(progress);
    ShowXP(art::Caption(ends, "").Fill(), XP::PrevXP);
    ShowXP(art::Caption(ends, "").Fill().RightAligned(), XP::NextLevelXP);
    auto next = art::Row(progress, 6).Justify(engine::Align::Center);
    ShowXP(art::Label(next, "", 19).Bold(), XP::XpToNextLevel);
    art::Label(next, "to level", 19).Ink(art::kMuted);
    // Completes a sentence made of three labels, such as "120 to level 8". The flag makes this
    // display show the level to come, not the present one.
    art::Label(next, "", 19).Bold().With<GetLevelDisplay>()->useNextLevelInstead = true;
}

// Returns the label for the figure and leaves its source to the caller: XP uses GetXPDisplay and
// credits use GetCreditDisplay.
art::Node<engine::Text> AddHolding(engine::Object& card, std::string picture, std::string caption) {
    auto row = art::ListRow(card).Height(56).Gap(12).Pad({14, 0});
    art::Picture(row, std::move(picture), 36);
    art::Caption(row, std::move(caption));
    return art::Heading(row, "", 32).Fill().RightAligned();
}

}  // namespace

void AddPlayerCard(engine::Object& parent) {
    auto card = art::Panel(parent).Width(kCardWidth).Gap(art::kSmallGap);
    art::Heading(card, "Not signed in", 42).Centered().With<GetPlayerName>();
    art::Spacer(card);
    AddLevelBadge(card);
    art::Spacer(card);
    AddXPBar(card);
    art::Spacer(card);
    ShowXP(AddHolding(card, "pictures/xp.svg", "TOTAL"), XP::CurrentXP);
    auto credits = AddHolding(card, "pictures/credit.svg", "CREDITS");
    // Gives the label the present amount straight away, before GetCreditDisplay is attached to it.
    credits->text = fmt::format("{} CR", PlayerData::credits);
    credits.With<GetCreditDisplay>();
}

void AddLevelCounter(engine::Object& topBar) {
    // The left padding of 80 leaves room for the caption, which floats 20 from the left edge and
    // so takes no part in the layout.
    auto level = art::Counter(topBar, "", "").Named("level").MinSize(0, 0).Pad({80, 0, 20, 0});
    art::Caption(level, "LEVEL").Ink(art::kSky).Floating(engine::kMiddleLeft).Margin({20, 0});
    level.With<GetLevelDisplay>();
}

}  // namespace scenes
