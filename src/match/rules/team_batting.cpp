/*
 * Applies each result to the batting card and shows the card's figures on the scoreboard and
 * shirts. The card belongs to the current innings in MatchData, so this component holds no score
 * of its own. `notOut[0]` is the striker and `notOut[1]` his partner, as places in the batting
 * order; changing ends swaps the two. NextBall notes who faces, so that EndBall can still reach
 * him after a swap or a wicket.
 */
#include "match/rules/team_batting.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "match/field/shirt.h"
#include "match/rules/match_referee.h"

namespace {

void Write(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

std::string Counted(int count, const char* noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

float RunRate(int runs, int balls) {
    // Before the first ball there is no rate to divide out, so it reads 0.
    return balls > 0 ? static_cast<float>(runs) / balls * kBallsPerOver : 0;
}

}  // namespace

void TeamBatting::NextBall() {
    Card().lastFacingBatter = Card().notOut[0];
    UpdateUI();
}

void TeamBatting::ScoreRuns(int runs, BallState state, MatchReferee& referee) {
    if (state == BallState::Byes) {
        Extras(runs);
    } else {
        const Milestone milestone = GetBatter()->ScoreRuns(runs, referee.Account());
        // The flags are added to, not overwritten, so a milestone still waiting to be shown is not
        // lost.
        referee.batterCelebrate_HalfCentury |= milestone == Milestone::HalfCentury;
        referee.batterCelebrate_Century |= milestone == Milestone::Century;
    }
    Card().lastFacingBatter = Card().notOut[0];
    if (runs % 2 == 1) SwitchBatters();
}

void TeamBatting::NextWicket() {
    BattingStats& card = Card();
    // The openers hold places 0 and 1, so the first wicket brings in place 2. When the order is
    // used up, `notOut[0]` stays as it is.
    const int nextIn = ++card.wicketsFallen + 1;
    if (nextIn < std::ssize(card.batters)) card.notOut[0] = nextIn;
    UpdateUI();
}

void TeamBatting::EndBall(bool lastBallWide) {
    BattingStats& card = Card();
    // After a single off the last ball the batters have already crossed, so this second swap keeps
    // the scorer on strike. A wide leaves the mark for a later ball.
    if (!lastBallWide && std::exchange(card.isEndOfOver, false)) SwitchBatters();
    if (card.lastFacingBatter < std::ssize(card.batters))
        card.batters.at(card.lastFacingBatter)->EndBall(lastBallWide);
}

void TeamBatting::SwitchBatters() {
    std::swap(Card().notOut[0], Card().notOut[1]);
}

void TeamBatting::UpdateUI() {
    const BattingStats& card = Card();
    // With the side all out there is no pair left to show, so the last figures stay up.
    if (card.wicketsFallen >= kAllOut) return;
    const Match& match = *MatchData::match;
    const bool isTest = match.type == Match::MatchType::TestMatch;
    const Batter& striker = *card.Striker();
    const Batter& runner = *card.NonStriker();

    Write(batter1_Name, engine::ToUpper(striker.myCricketer->PrefName()));
    Write(batter2_Name, engine::ToUpper(runner.myCricketer->PrefName()));
    LetterShirt(batterKitName, batterKitNumber, *striker.myCricketer);
    LetterShirt(runnerKitName, runnerKitNumber, *runner.myCricketer);
    Write(batter1_Score, striker.PrintStats());
    Write(batter2_Score, runner.PrintStats());
    Write(scoreboard_score, fmt::format("{}/{}", card.CalculateTotalScore(), card.wicketsFallen));
    Write(scoreboard_overs, isTest ? "" : BallData::ConvertOvers(match.GetInning()->GetBallsBowled()));
    if (isTest) Write(overs_text, "");
    Write(scoreboard_ToWin, ToWinText(match, engine::Random().Value() >= 0.5f));
}

std::string TeamBatting::ToWinText(const Match& match, bool asRates) {
    const int total = match.GetInning()->chasingStats->CalculateTotalScore();
    const int bowled = match.GetInning()->GetBallsBowled();
    const int need = match.chaseTarget - total;
    const int left = match.overs * kBallsPerOver - bowled;
    // Nothing is shown once the target is reached or the balls have run out, which also keeps zero
    // balls out of the required rate.
    if (need <= 0 || left <= 0) return "";
    if (match.type == Match::MatchType::TestMatch)
        return fmt::format("{} more {}", need - 1, need - 1 > 1 ? " runs" : " run");
    if (asRates)
        return fmt::format("Reqd.RR {:.2f} Current: {:.2f}", RunRate(need, left), RunRate(total, bowled));
    return Counted(need, "run") + " from " + Counted(left, "ball");
}
