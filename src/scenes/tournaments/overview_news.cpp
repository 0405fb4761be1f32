/*
 * Builds the two places where match reports appear: a scrolling page of stories and a strip in the
 * footer. Both set up a UIMatchNewsTicker with the same articles and use cards from AddReport. The
 * page gives its ticker the list to look after, while the strip gives it a single card to fill.
 */
#include "art/ui/kit.h"
#include "competitions/current_tournament.h"
#include "competitions/news/ui_match_report.h"
#include "scenes/tournaments/pieces.h"

namespace scenes {
namespace {

UIMatchNewsTicker& AddTicker(engine::Object& object) {
    auto& ticker = object.Add<UIMatchNewsTicker>();
    ticker.newsArticles = TextAsset::Read("data/news_articles.tsv");
    return ticker;
}

/// Fills a row with a story: the crests around the badge, then the words.
UIMatchReport& AddReport(engine::Object& row, float crestSize, float titleSize, float textSize) {
    auto& card = row.Add<UIMatchReport>();
    card.stdWinLossColors = {art::kGold.Shaded(0.7f),     art::kGood.Shaded(0.7f), art::kBad,
                             art::kSky.Shaded(0.8f),      art::kControl,           art::kNight,
                             engine::Color::Hex(0x2F5FD0)};
    auto sides = art::Row(row, 4);
    card.teams[0] = art::Picture(sides, "", crestSize);
    auto badge = art::Heading(sides, "", 21).Centered().Size(32, 32).Round(16);
    card.vs = badge;
    card.bg = badge.Plate();
    card.teams[1] = art::Picture(sides, "", crestSize);

    auto words = art::Column(row, 0).Fill().Justify(engine::Align::Center);
    card.title = art::Heading(words, "", titleSize);
    card.desc = art::Paragraph(words, "", textSize);
    card.desc->format.lineSpacing = 1.2f;
    return card;
}

}  // namespace

engine::Object& AddNewsList(engine::Object& parent, TournamentPool& pool) {
    auto panel = art::Panel(parent).Named("news page").Pad(14);
    auto list = art::ScrollList(panel, "No news yet", art::icon::kNews).Gap(6);
    AddTicker(panel).matchupsParentScroll = list;
    // One row for each match of the latest stage reached, counted as the page is built. The rows
    // start blank, and a stage outside the pool makes at() throw.
    for (size_t i = 0; i < pool.groups.at(LatestStageReached(pool))->matches.size(); ++i)
        AddReport(art::ListRow(list).Height(96), 58, 30, 17);
    return panel;
}

void AddNewsTicker(engine::Object& parent) {
    auto strip = art::Panel(parent).Named("ticker").Size(engine::kFill, 72).AsRow().Pad({14, 2});
    UIMatchNewsTicker& ticker = AddTicker(strip);
    ticker.matchups = {AddReport(strip, 42, 25, 14)};
    art::Icon(strip, art::icon::kNext, 18, art::kMuted);
    // The ticker sits on the strip itself, so the captured reference lasts as long as the strip
    // that calls the handler.
    strip.OnClick([&ticker] { ticker.IncrementIndex(1); });
}

}  // namespace scenes
