/*
 * Turns the fixtures of one stage into short news articles and shows them on cards. On start the
 * templates are read from a tab-separated text, each fixture gets an article according to its
 * state and the size of its stage, and the articles are kept in `myMatchList`. The cards then
 * either page through that list with wrap-around or, when they are gathered from a scroll area,
 * show it from the top and scroll to `currentIndex`. `LoadDataFromFile` must run before
 * `SetupContents`, since group articles draw on its lists.
 */
#include "competitions/news/ui_match_news_ticker.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "competitions/current_tournament.h"
#include "competitions/news/ui_match_report.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "frontend/navigation/menu_select.h"

namespace {

using Article = UIMatchNewsTicker::Article;

template <class T>
const T& AnyOf(const std::vector<T>& list) {
    // The list must not be empty, as `at` would throw; `ReturnText` tests for that first.
    return list.at(engine::Random().Range(0, static_cast<int>(list.size())));
}

std::string LiveLine(const Match& match) {
    // A chase without stats counts as 0 runs. With a target of 180 and 120 scored, the line says
    // that 60 are needed.
    const int scored = match.chasingStats ? match.chasingStats->CalculateTotalScore() : 0;
    return fmt::format("{} need {} to win against {}", match.chasing->ToString(), match.chaseTarget - scored,
                       match.defending->ToString());
}

Article Filled(Match& match, const std::string& headline, const std::string& text) {
    return {UIMatchNewsTicker::ConvertTextToNewsStory(headline, match),
            UIMatchNewsTicker::ConvertTextToNewsStory(text, match)};
}

Article Live(Match& match, const std::string& headline) {
    return {UIMatchNewsTicker::ConvertTextToNewsStory(headline, match), LiveLine(match)};
}

Article FinalArticle(Match& match) {
    // Completion is tested before the start, because a finished fixture can still be marked as
    // started.
    if (match.isMatchComplete) {
        return Filled(
            match, "# ARE THE CHAMPIONS!",
            "# have won the tournament after beating $. Player-of-Match * and the team will party into the "
            "night after a fantastic campaign.");
    }
    if (match.isMatchStarted) return Live(match, "LIVE: # v $");
    return Filled(
        match, "FINAL: # v $",
        "Tonight's mouth-watering final pits two of the best in a straight fight for top honours. Will # "
        "complete a fairytale win?");
}

Article SemiFinalArticle(Match& match, int number) {
    if (match.isMatchComplete) {
        return Filled(
            match, "# through to final after * heroics",
            "# will face their toughest challenge yet as they await the tournament final. * said the team "
            "is 'prepared for anything'.");
    }
    if (match.isMatchStarted) return Live(match, "LIVE SEMI-FINAL: # v $");
    return Filled(
        match, fmt::format("SEMI-FINAL {}: # v $", number),
        "Tonight's titanic clash pits two of the best in the final elimination. Will # hold their nerve to "
        "go through?");
}

}  // namespace

// The first cell of a row names its kind, and rows of an unknown kind are skipped. Entries are
// appended, so a second call would double the lists and change nothing else.
void UIMatchNewsTicker::LoadDataFromFile() {
    const std::map<std::string, std::vector<std::string>*> kinds{{"HYPE UP", &hype},
                                                                 {"MATCH REPORT HEADLINE", &reportHeadline},
                                                                 {"MATCH REPORT DESC", &reportDesc},
                                                                 {"MATCH TIED", &matchTied}};
    for (const std::string& row : engine::Split(newsArticles.text, '\n')) {
        const std::vector<std::string> cells = engine::Split(row, '\t');
        const auto kind = kinds.find(cells.front());
        // The last cell of a row is not read: a row of four cells yields cells 1 and 2.
        for (size_t i = 1; kind != kinds.end() && i + 1 < cells.size(); ++i) {
            if (!cells[i].empty()) kind->second->push_back(cells[i]);
        }
    }
}

void UIMatchNewsTicker::SetupContents(int groupIndex, int matchIndex) {
    // A `matchIndex` of 0 means that `currentIndex` is left as it is.
    if (matchIndex != 0) currentIndex = matchIndex;
    // A tournament must have been entered; `OnStart` returns early when there is none.
    TournamentPool& pool = *CurrentTournament();
    const auto& fixtures =
        pool.groups.at(groupIndex == kMyStage ? LatestStageReached(pool) : groupIndex)->matches;
    const int count = static_cast<int>(fixtures.size());
    myMatchList.clear();
    // Articles are composed once here, so their random choices stay the same while the player
    // scrolls. Numbers shown to the player start at 1.
    for (int i = 0; i < count; ++i)
        myMatchList.push_back({fixtures[i], SetArticle(*fixtures[i], i + 1, count)});
}

// The number of fixtures alone decides the wording, not the stage's name: one reads as the final,
// two as semi-finals. A knockout round of four therefore reads as "Match 1" to "Match 4".
Article UIMatchNewsTicker::SetArticle(Match& match, int matchDisplayIndex, int groupSize) const {
    if (groupSize == 1) return FinalArticle(match);
    return groupSize == 2 ? SemiFinalArticle(match, matchDisplayIndex)
                          : GroupArticle(match, matchDisplayIndex);
}

Article UIMatchNewsTicker::GroupArticle(Match& match, int number) const {
    const std::string label = fmt::format("Match {}", number);
    if (match.isMatchComplete) {
        if (match.outcome == Match::MatchOutcome::Tie)
            return {"MATCH TIED!", label + ": " + ReturnText(matchTied, match)};
        return {ReturnText(reportHeadline, match), label + ": " + ReturnText(reportDesc, match)};
    }
    if (match.isMatchStarted) return {label + " in progress", LiveLine(match)};
    return {ReturnText(hype, match), fmt::format("{} preview: {} vs {}", label, match.chasing->ToString(),
                                                 match.defending->ToString())};
}

std::string UIMatchNewsTicker::ConvertTextToNewsStory(std::string headline, Match& match) {
    // The value is worked out only if its placeholder occurs, so the man of the match isn't looked
    // up for a text that doesn't name him. One value replaces all occurrences within a text, but a
    // headline and its story are filled by separate calls and can draw different random values.
    const auto fill = [&](const char* placeholder, auto value) {
        if (engine::Contains(headline, placeholder))
            headline = engine::ReplaceAll(headline, placeholder, value());
    };
    const bool isOver = match.isMatchComplete;
    // Before the result is known, the chasing side stands in for the winner and the defending side
    // for the loser.
    fill("#", [&] { return (isOver ? match.GetWinner() : match.chasing)->ToString(); });
    fill("$", [&] { return (isOver ? match.GetLoser() : match.defending)->ToString(); });
    fill("^", [] { return std::to_string(engine::Random().Range(5, 20)); });
    fill("*", [&] {
        // Until the match is over, this is a random player of the defending side, which must have
        // at least one.
        return (isOver ? match.GetManOfMatch() : AnyOf(match.defending->team->cricketers))->lastName;
    });
    if (isOver) fill("@", [&] { return match.GetManOfMatchPerformance(); });
    // Also removes quotes that came in with the inserted names.
    std::erase(headline, '"');
    return headline;
}

std::string UIMatchNewsTicker::ReturnText(const std::vector<std::string>& list, Match& match) {
    return list.empty() ? "" : ConvertTextToNewsStory(AnyOf(list), match);
}

void UIMatchNewsTicker::DisplayList(int index) {
    if (myMatchList.empty()) return;
    // Each card takes the next article and wraps at the end: with 5 articles, 3 cards and an index
    // of 4, they show 4, 0 and 1.
    for (const auto& card : matchups) card->Set(myMatchList[MenuSelect::Mod(index++, myMatchList.size())]);
}

void UIMatchNewsTicker::IncrementIndex(int val) {
    if (myMatchList.empty()) return;
    currentIndex = MenuSelect::Mod(currentIndex + val, myMatchList.size());
    DisplayList(currentIndex);
}

void UIMatchNewsTicker::DisplayListAllScroll() {
    if (matchups.empty()) return;
    // Cards beyond the end of the list are emptied so that they don't keep old content.
    for (size_t i = 0; i < matchups.size(); ++i)
        i < myMatchList.size() ? matchups[i]->Set(myMatchList[i]) : matchups[i]->SetEmpty();
    // The distance from one card's top to the next: a height of 100 and a gap of 10 put index 3 at
    // 330 past the starting offset.
    const float pitch = matchups.front()->Self().Require<engine::Widget>().height.value +
                        matchupsParentScroll->Self().Require<engine::Widget>().gap;
    matchupsParentScroll->ScrollTo(startingY_ + pitch * currentIndex);
}

void UIMatchNewsTicker::OnStart() {
    if (!CurrentTournament()) return;
    LoadDataFromFile();
    SetupContents(kMyStage, 0);
    const auto current =
        std::ranges::find(myMatchList, TournamentData::saveData->GetCurrentMatch(), &MatchNews::match);
    // Starts one before the current fixture, so that the previous one leads the cards. When the
    // first fixture is current this gives -1, which `DisplayList` wraps to the last.
    if (current != myMatchList.end()) currentIndex = static_cast<int>(current - myMatchList.begin()) - 1;
    // Cards assigned beforehand, or the lack of a scroll area, mean paging; otherwise the cards
    // are collected from the scroll area below.
    if (!matchupsParentScroll || !matchups.empty()) return DisplayList(currentIndex);

    // Read before the first scroll, since later positions are measured from it.
    startingY_ = matchupsParentScroll->Offset();
    for (UIMatchReport* card : matchupsParentScroll->Self().GetAllInChildren<UIMatchReport>()) {
        // Inactive cards are left out, so they are neither filled nor shown.
        if (card->Self().IsActive()) matchups.emplace_back(card);
    }
    DisplayListAllScroll();
}
