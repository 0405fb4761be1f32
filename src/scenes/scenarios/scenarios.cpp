/*
 * Builds the screen where a series is chosen: a tile for each entry of the `AllSeries` table and a
 * main button that leads to one of them. Both draw on the progress saved in `PlayerData` while the
 * scene is built, the tiles for their chips and stars, the button for its choice. The links join
 * the scene prefix and the series' id, so the target's name alone tells which series to open.
 */
#include <fmt/core.h>

#include "art/ui/kit.h"
#include "data/master_list.h"
#include "engine/base/strings.h"
#include "profile/player_data.h"
#include "scenes/common/top_bar.h"
#include "scenes/links.h"
#include "scenes/scenarios/scenario_scenes.h"

namespace scenes {
namespace {

// A null or empty save gets a single chip and returns, so the lines after it may dereference
// `saved`.
void AddProgress(engine::Object& tile, const SequenceMatchesData* saved) {
    auto row = art::Row(tile, 14).Height(48).Margin({24, 14, 24, 10}).Justify(engine::Align::Center);
    if (!saved || saved->matches.empty()) {
        art::Chip(row, "NOT STARTED", art::kControl);
        return;
    }
    art::Counter(row, "pictures/star.svg", fmt::format("{} / {}", saved->starsEarned, saved->StarsOnOffer()));
    // The cast keeps the fraction: 12 stars of 30 fill 0.4 of the bar.
    art::ProgressBar(row, static_cast<float>(saved->starsEarned) / saved->StarsOnOffer(), art::kGold);
    // Tested first, so a complete series with a match being replayed shows the match.
    if (saved->IsUnderWay())
        art::Chip(row, "MATCH IN PROGRESS", art::kSky);
    else if (saved->IsComplete())
        art::Chip(row, "COMPLETE", art::kGold);
}

void AddSeriesTile(engine::Object& parent, const ShippedSeries& series) {
    const League& league = series.TitleLeague();
    auto tile = art::Tile(parent, series.id,
                          {engine::ToUpper(league.displayName), series.blurb, league.logo, "", series.color});
    tile.Fill().MaxHeight(600).Pad({24, 24, 24, 14}).Justify(engine::Align::Center);
    tile.Part("title").FontSize(52);
    tile.Part("subtitle").FontSize(20).Margin({24, 0});
    AddProgress(tile, PlayerData::FindSequenceMatches(series.id).get());
    Link(tile, kSeriesScenePrefix + series.id);
}

/// The one with a match under way, or else the first that is not complete.
const ShippedSeries& SeriesToPlay() {
    const ShippedSeries* unfinished = nullptr;
    for (const ShippedSeries& series : AllSeries()) {
        const auto saved = PlayerData::FindSequenceMatches(series.id);
        if (saved && saved->IsUnderWay()) return series;
        // A series without a save counts as unfinished. The loop goes on after finding one,
        // because a match under way in a later series still wins.
        if (!unfinished && !(saved && saved->IsComplete())) unfinished = &series;
    }
    // With nothing left unfinished, the first series is offered again.
    return unfinished ? *unfinished : AllSeries().front();
}

}  // namespace

const League& ShippedSeries::TitleLeague() const {
    const League* league = MasterList::masterList->GetLeagueFromName(id);
    if (!league) throw DataError("no league is named after the series " + id);
    return *league;
}

std::span<const ShippedSeries> AllSeries() {
    // Static, because the span and the references taken from it outlive the call.
    static const ShippedSeries kSeries[] = {
        {"Ashes", "data/scenarios/ashes.json",
         "Five Tests, the red ball and one small urn. Bat for England at every turning point of the tour.",
         engine::Color::Hex(0xB8324F)},
        {"Subcontinent", "data/scenarios/subcontinent.json",
         "The best of India, Pakistan and Sri Lanka take on all comers, from a super over to the grand "
         "final.",
         engine::Color::Hex(0x0E8C8C), true},
    };
    return kSeries;
}

void BuildScenarios(engine::Scene& scene) {
    const art::Page page(scene, "SCENARIOS", {.back = "Menu"});
    AddTopBar(page);
    auto tiles = art::Row(page.body, 24).Fill();
    for (const ShippedSeries& series : AllSeries()) AddSeriesTile(tiles, series);
    art::Label(page.footer, "Each goal met in a win is worth a star, and stars open the later matches.", 19)
        .Shadowed();
    const ShippedSeries& next = SeriesToPlay();
    Link(page.Main("PLAY " + engine::ToUpper(next.id)), kSeriesScenePrefix + next.id);
}

}  // namespace scenes
