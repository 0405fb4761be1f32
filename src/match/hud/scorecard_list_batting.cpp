#include "match/hud/scorecard_list_batting.h"

#include "engine/base/strings.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "match/rules/match.h"
#include "match/rules/match_referee.h"

void BatterCardScoreboard::SetPlayer(std::string n, std::string how, std::string sc, std::string ind) {
    name->text = std::move(n);
    howOut->text = std::move(how);
    score->text = std::move(sc);
    index->text = std::move(ind);
}

// A wicket puts the next man in the striker's place at once. After the tenth that is the last man out or a
// substitute who never came in; after a wicket that ended the chase, one who never faced. A dismissal on the
// card proves nothing, since a scenario's batters are all given one.
bool ScorecardListBatting::IsNotOut(const BattingStats& card, int batterIndex, bool inningsOver) {
    if (batterIndex == card.notOut[1]) return true;
    if (batterIndex != card.notOut[0] || card.wicketsFallen >= kAllOut) return false;
    const bool lastBallWasAWicket =
        card.lastFacingBatter != card.notOut[0] && card.lastFacingBatter != card.notOut[1];
    return !(inningsOver && lastBallWasAWicket && card.batters.at(batterIndex)->ballsFaced <= 0);
}

std::string ScorecardListBatting::HowOut(const BattingStats& card, int batterIndex, bool inningsOver) {
    if (IsNotOut(card, batterIndex, inningsOver)) return "not out";
    const Batter& batter = *card.batters.at(batterIndex);
    if (batter.ballsFaced <= 0 || !batter.wicketTaker) return "";
    const bool caught = batter.howOut == WicketType::Caught && batter.secondaryWicketTaker;
    return (caught ? "c " + batter.secondaryWicketTaker->PrefName() : "") + " b " +
           batter.wicketTaker->PrefName();
}

void ScorecardListBatting::Trigger() {
    if (referee && MatchData::match && !MatchData::match->innings.empty()) {
        batting = MatchData::match->GetInning()->chasingStats;
    }
    for (const auto& row : std::exchange(rows_, {})) row->Destroy();
    rowTemplate->Self().SetActive(false);
    for (int i = 0; batting && i < std::ssize(batting->batters); ++i) AddRow(i);
}

// The result screen has no referee.
bool ScorecardListBatting::InningsOver() const {
    return !referee || referee->matchOver;
}

void ScorecardListBatting::AddRow(int batterIndex) {
    const Batter& batter = *batting->batters.at(batterIndex);
    const bool inningsOver = InningsOver();
    const bool notOut = IsNotOut(*batting, batterIndex, inningsOver);
    engine::Object& row = rowTemplate->Self().Copy(&Self());
    row.Require<BatterCardScoreboard>().SetPlayer(
        batter.myCricketer->firstName + " " + engine::ToUpper(batter.myCricketer->lastName),
        HowOut(*batting, batterIndex, inningsOver),
        notOut || batter.ballsFaced > 0 ? batter.PrintStats() : "", std::to_string(batterIndex + 1));
    if (auto* plate = row.Get<engine::Image>(); plate && notOut) plate->color = notOutColor;
    row.SetActive(true);
    rows_.emplace_back(row);
}
