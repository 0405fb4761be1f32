/*
 * Paints a news card from a match: the article's two texts, then a background colour, a short word
 * for the result and both crests. The longer `Set` ends in the shorter one, so calling the shorter
 * alone refreshes the state and leaves the texts as they were.
 */
#include "competitions/news/ui_match_report.h"

#include "competitions/current_tournament.h"

namespace {

using Outcome = Match::MatchOutcome;

UIMatchReport::Badge BadgeOf(const Match& match, const TournamentSaveData& save) {
    using enum UIMatchReport::Badge;
    const bool isMine = match.chasing == save.GetMyTeam() || match.defending == save.GetMyTeam();
    if (!match.isMatchComplete) {
        // Compared by address, so a fixture that has not begun is still current when the save
        // points at that very object.
        if (match.isMatchStarted || &match == save.GetCurrentMatch().get()) return Current;
        return isMine ? MineToCome : OthersToCome;
    }
    if (!isMine) return OthersPlayed;
    if (match.outcome == Outcome::Tie) return Tied;
    return match.outcome == Outcome::Chasing ? Won : Lost;
}

// Speaks for the chasing side, whose crest stands first: a defending win reads "l".
const char* LetterOf(const Match& match) {
    if (!match.isMatchComplete) return "vs";
    if (match.outcome == Outcome::Tie) return "t";
    return match.outcome == Outcome::Chasing ? "w" : "l";
}

}  // namespace

void UIMatchReport::Set(const UIMatchNewsTicker::MatchNews& matchNews) {
    title->text = matchNews.article.headline;
    desc->text = matchNews.article.text;
    Set(*matchNews.match);
}

void UIMatchReport::Set(const Match& m) {
    bg->color = stdWinLossColors[BadgeOf(m, *TournamentData::saveData)];
    vs->text = LetterOf(m);
    teams[0]->picture = LogoOf(*m.chasing);
    teams[1]->picture = LogoOf(*m.defending);
}
