/*
 * Builds the profile tabs for achievements, trophies and championship nations. The first two work
 * alike: a hidden template is given to a list component, and a function subscribed to onRowAdded
 * dresses each row as it is added. Those functions find parts by name, so a name given in a
 * template and the name looked up later have to be changed together. The nations tab instead asks
 * a GetCWCWinners component which teams count and fades the crests of the others. The tallies in
 * the headers are worked out once, when a tab is built.
 */
#include "scenes/profile/honours.h"

#include <fmt/core.h>

#include <algorithm>

#include "art/ui/kit.h"
#include "data/league.h"
#include "profile/displays/profile_labels.h"
#include "profile/displays/profile_lists.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "profile/stored_ids.h"

namespace scenes {
namespace {

using engine::Image;
using engine::Object;

// AddNations looks the league up by this id, and leaves the crests out if it is not found.
constexpr int kChampionshipLeagueId = 0;
constexpr float kUnearnedOpacity = 0.18f;

void AddTally(art::Node<Image> section, std::string tally) {
    art::Heading(section.Part<engine::Widget>("header"), std::move(tally)).Ink(art::kGold);
}

// The template has the look of an achievement not yet begun: a lock, muted colours and no progress
// bar. DressAchievement therefore changes only the rows that have got further.
art::Node<engine::Button> AchievementRow(Object& list) {
    auto row = art::ListButton(list, "achievement").Height(96).Gap(12).Pad({12, 6}).Hidden();
    // There is nothing behind a row to open.
    row->SetEnabled(false);
    auto medal = art::Shape(row, art::kNight).Named("medal").Size(52, 52).Round(26);
    art::Icon(medal, art::icon::kLock, 24, art::kMuted).Named("emblem").At(engine::kMiddle);
    auto words = art::Column(row, 3).Fill().Justify(engine::Align::Center);
    art::Label(words, "", 19).Bold().Named("name");
    art::Paragraph(words, "", 15);
    art::ProgressBar(words).Height(6).Hidden();
    art::Heading(row, "", 28).Named("share").RightAligned().Ink(art::kMuted);
    return row;
}

// Three cases: at 1 or more the row turns gold and the lock becomes a trophy; between 0 and 1 the
// bar is shown; at 0 the template's look stays. A completion of 0.4 fills 0.4 of the bar and
// accents the share, while a completion of 1 leaves the bar hidden.
void DressAchievement(Object& object, const AchievementInfo& info) {
    const art::Node row(object.Require<Image>());
    if (info.completion >= 1) {
        row.Outline(art::kGold.WithAlpha(0.5f), 1.5f);
        row.Part<Image>("medal").Tint(art::kGold);
        row.Part<Image>("emblem").Tint(art::kNight)->icon = art::icon::kTrophy;
        row.Part("name").Ink(art::kGold);
        row.Part("share").Ink(art::kGold);
    } else if (info.completion > 0) {
        const auto bar = row.Part<Image>("progress");
        bar->fillAmount = static_cast<float>(info.completion);
        bar.Self().SetActive(true);
        row.Part("share").Ink(art::kAccent);
    }
}

// Offers the achievements as plain text in a popup. The button in the header shows popup.root and
// the popup's back button hides it again.
void AddPlainListButton(Object& header) {
    const art::Popup popup(header, "ACHIEVEMENTS", 1100);
    popup.AddBack().Hides(popup.root);
    auto lines = art::Paragraph(art::ScrollList(popup.body).Height(480), "", 18);
    lines->format.lineSpacing = 1.6f;
    // GetAchievements sits on the label and is also told to write to that label; the reference has
    // to be set by hand.
    lines.With<GetAchievements>()->text = lines;
    art::IconButton(header, art::icon::kList, "as_text").Shows(popup.root);
}

// UITrophyObject gets references to the team's logo, its name and the tournament's name. The
// league picture and the date have no field there, so they carry names by which DressTrophy can
// find them.
art::Node<UITrophyObject> TrophyCard(Object& list) {
    auto card = art::ListRow(list).AsColumn().Gap(2).Pad(12).Hidden().With<UITrophyObject>();
    card.Gradient(art::kControl, art::kRaised);
    auto shelf = art::Box(card).Size(240, 120).Margin({0, 0, 0, 6});
    art::Picture(shelf, "pictures/trophy.svg", 120);
    art::Picture(shelf, "", 52).Named("league").At(engine::kBottomLeft);
    card->teamLogo = art::Picture(shelf, "", 52).At(engine::kBottomRight);
    card->tournamentName = art::Heading(card, "", 30).Centered().Ink(art::kGold);
    card->teamName = art::Label(card, "", 18).Centered();
    art::Caption(card, "").Named("date").Centered();
    return card;
}

void DressTrophy(Object& object, const Trophy& trophy) {
    const art::Node card(object.Require<Image>());
    // A trophy may belong to a tournament with no stored league; its card then keeps the picture
    // from the template.
    if (const League* league = StoredLeague(trophy.tournamentID))
        card.Part<Image>("league")->picture = league->logo;
    card.Part("date")->text = SaveLoad::ShortDate(Trophy::ToSeconds(trophy.dateWon));
}

// Serves both columns of the tab: `played` chooses between teams the player has used and teams the
// player has won with.
void AddNations(Object& parent, std::string title, std::string goal, bool played) {
    auto section = art::Section(parent, std::move(title)).Fill();
    art::Label(section, std::move(goal), 17).Ink(art::kMuted);
    auto crests =
        art::Grid(section, 5, art::kSmallGap).MaxWidth(400).At(engine::kTop).Width(engine::Share(1));
    art::Divider(section);
    auto names = art::Paragraph(art::ScrollList(section), "", 19).Ink(art::kInk).Centered();
    auto teams = names.With<GetCWCWinners>();
    teams->text = names;
    // This must be set before Teams() is called below, so that the crests are judged by the same
    // choice as the list of names.
    teams->getUsedTeamsInstead = played;

    const League* championship = StoredLeague(kChampionshipLeagueId);
    // The names are already in place by now, so without the league only the crests are lacking.
    if (!championship) return;
    for (const auto& team : championship->teams) {
        // Matches by team ID. A listed team's crest is fully opaque and any other is drawn at
        // 0.18, so the grid shows the whole league either way.
        const bool isListed = std::ranges::count(teams->Teams(), team->info->ID) > 0;
        art::Picture(crests, team->logoSprite).Aspect(1).Opacity(isListed ? 1 : kUnearnedOpacity);
    }
}

}  // namespace

Object& AddAchievementsTab(Object& parent) {
    const auto& table = PlayerData::ach->achievements;
    // Uses the same limit as DressAchievement, so the tally agrees with the number of gold rows: 3
    // finished out of 40 gives "3 / 40 EARNED".
    const auto earned = std::ranges::count_if(table, [](const auto& row) { return row->completion >= 1; });
    auto section = art::Section(parent, "Achievements");
    AddTally(section, fmt::format("{} / {} EARNED", earned, table.size()));
    AddPlainListButton(section.Part<engine::Widget>("header"));

    auto list = art::ScrollList(section, "No achievements yet").AsGrid(2).With<CreateAchievementBoxList>();
    list->templateText = AchievementRow(list);
    list->onRowAdded.Subscribe(*list, DressAchievement);
    // The table is kept least complete first; the player should meet what is earned and nearly earned first.
    list->onRowAdded.Subscribe(*list, [](Object& row, const AchievementInfo&) { row.SetSiblingIndex(0); });
    return section;
}

Object& AddTrophiesTab(Object& parent) {
    auto section = art::Section(parent, "Trophy cabinet");
    AddTally(section, fmt::format("{} WON", PlayerData::trophies.size()));
    auto list = art::ScrollList(section, "Win a tournament or a series and its trophy will stand here",
                                art::icon::kTrophy)
                    .AsGrid(3)
                    .With<CreateTrophyList>();
    // The template and the dressing function are a pair: DressTrophy needs the parts named
    // "league" and "date" that TrophyCard makes.
    list->templateText = TrophyCard(list);
    list->onRowAdded.Subscribe(*list, DressTrophy);
    return section;
}

Object& AddChampionshipTab(Object& parent) {
    auto columns = art::Row(parent);
    AddNations(columns, "Globetrotter", "Play a World Championship match with each",
               /*played=*/true);
    AddNations(columns, "Champion of Champions", "Win the World Championship with each",
               /*played=*/false);
    return columns;
}

}  // namespace scenes
