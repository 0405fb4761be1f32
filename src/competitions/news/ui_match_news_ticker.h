#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/text_asset.h"
#include "engine/ui/scroll_view.h"
#include "match/rules/match.h"

class UIMatchReport;

/// Writes a piece of news on each match of the player's stage, and shows them on cards: in a scrolling list
/// or in a carousel, either way with the current fixture second.
class UIMatchNewsTicker : public engine::Component {
public:
    struct Article {
        std::string headline;
        std::string text;
    };

    struct MatchNews {
        std::shared_ptr<Match> match;
        Article article;
    };

    static constexpr int kMyStage = -1;

    /// A carousel's cards. For a list leave it empty and set `matchupsParentScroll`.
    std::vector<engine::Ref<UIMatchReport>> matchups;
    /// Holds the list's cards, which are all of one fixed height.
    engine::Ref<engine::ScrollView> matchupsParentScroll;
    /// Tab-separated rows: the kind, its texts, and a last cell that is not read.
    TextAsset newsArticles;

    std::vector<MatchNews> myMatchList;
    std::vector<std::string> hype, reportHeadline, reportDesc, matchTied;
    int currentIndex = 0;

    void LoadDataFromFile();
    /// A `matchIndex` other than 0 becomes `currentIndex`.
    void SetupContents(int groupIndex, int matchIndex);
    /// `matchDisplayIndex` counts from 1, among the stage's `groupSize` matches.
    Article SetArticle(Match& match, int matchDisplayIndex, int groupSize) const;

    /// Fills in # the winner, $ the loser, ^ a number, * the player of the match and @ his figures.
    static std::string ConvertTextToNewsStory(std::string headline, Match& match);
    /// One of `list` by lot, filled in.
    static std::string ReturnText(const std::vector<std::string>& list, Match& match);

    void DisplayList(int index);
    void IncrementIndex(int val);
    void DisplayListAllScroll();

    void OnStart() override;

private:
    Article GroupArticle(Match& match, int number) const;

    float startingY_ = 0;
};
