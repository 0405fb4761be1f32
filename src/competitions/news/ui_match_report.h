#pragma once

#include <array>

#include "competitions/news/ui_match_news_ticker.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// One card of the news: an article, the two crests and a badge that says how the match stands.
class UIMatchReport : public engine::Component {
public:
    /// What each of `stdWinLossColors` is for.
    enum Badge { Tied, Won, Lost, Current, OthersPlayed, OthersToCome, MineToCome, BadgeCount };

    /// The chasing side, then the defending.
    std::array<engine::Ref<engine::Image>, 2> teams;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> vs;
    std::array<engine::Color, BadgeCount> stdWinLossColors;

    void Set(const UIMatchNewsTicker::MatchNews& matchNews);
    /// The badge and the crests alone.
    void Set(const Match& m);
    void SetEmpty() { title->text = desc->text = "TBA"; }
};
