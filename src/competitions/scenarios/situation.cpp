/*
 * Turns a match's innings, target and win and lose conditions into the numbers and phrases that a
 * screen shows. ChaseOf supplies the player's innings, BallsAsked and WicketsAllowed draw limits
 * from the condition sets, and the public functions subtract what has been used so far. Nothing is
 * stored or altered, so a template without innings gives the full task and a match in play gives
 * what is left of it.
 */
#include "competitions/scenarios/situation.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "data/download_teams_data.h"

namespace situation {
namespace {

using Type = Condition::ConditionType;

/// Null until the player's side has come in.
const Inning* ChaseOf(const Match& match) {
    // The empty test must come first, because GetInning is then asked for an innings that exists.
    // Sides are compared by team ID.
    const bool hasBegun =
        !match.innings.empty() && match.GetInning()->teamBatting->ID == match.chasing->team->ID;
    return hasBegun ? match.GetInning().get() : nullptr;
}

std::string Counted(int count, const char* noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

void Append(std::string& list, const char* separator, const std::string& item) {
    list += list.empty() ? item : separator + item;
}

/// The number of balls at which one of the set's conditions is first met.
std::optional<int> BallsAsked(const ConditionSet& set) {
    // Stays empty when no condition counts balls, which IsSurvival relies on to tell the two kinds
    // of match apart.
    std::optional<int> least;
    for (const auto& condition : set.Get()) {
        if (condition->type != Type::LastBalls && condition->type != Type::OversUp) continue;
        // OversUp is given in overs and LastBalls in balls, so both are brought to balls before
        // comparing. With six balls to an over, OversUp 3 beside LastBalls 12 compares 18 with 12
        // and gives 12.
        const int balls = condition->value * (condition->type == Type::OversUp ? kBallsPerOver : 1);
        least = std::min(balls, least.value_or(balls));
    }
    return least;
}

int WicketsAllowed(const ConditionSet& lose) {
    // Starting from kAllOut means that a set without a WicketsLost condition allows the whole
    // innings; otherwise the lowest value counts.
    int allowed = kAllOut;
    for (const auto& condition : lose.Get()) {
        if (condition->type == Type::WicketsLost) allowed = std::min(allowed, condition->value);
    }
    return allowed;
}

std::string BowlerLimit(const Match& match, const Condition& condition) {
    const Inning* chase = ChaseOf(match);
    // The condition's secondaryValue is the bowler's ID. A bowler without a card yet, or a chase
    // that has not begun, counts as no wickets taken.
    const auto bowler = chase ? chase->defendingStats->GetBowlerFromID(condition.secondaryValue) : nullptr;
    const int spare = condition.value - (bowler ? bowler->wickets : 0);
    return fmt::format("{} to {}", spare > 0 ? "At most " + Counted(spare, "wicket") : "No wicket",
                       DownloadTeamsData::NameOf(condition.secondaryValue));
}

std::string Total(int runs, int wickets) {
    // An innings that is all out shows its runs alone: 187 for 6 reads "187/6", but 250 with every
    // wicket down reads "250".
    return wickets >= kAllOut ? std::to_string(runs) : fmt::format("{}/{}", runs, wickets);
}

}  // namespace

int RunsNeeded(const Match& match) {
    const Inning* chase = ChaseOf(match);
    // Where ties are not allowed, level scores win.
    const int winningTotal = match.chaseTarget - (match.allowTies ? 0 : 1);
    // With a target of 200 and 180 scored, 20 runs are needed where ties are allowed and 19 where
    // they are not. The floor of 0 covers a chase that has passed its total.
    return std::max(winningTotal - (chase ? chase->chasingStats->CalculateTotalScore() : 0), 0);
}

int BallsLeft(const Match& match) {
    int balls = match.overs * kBallsPerOver;
    // The earliest stop counts, whichever set it comes from. Twenty six-ball overs give 120 balls;
    // a LastBalls of 30 cuts that to 30, and 12 balls bowled leave 18.
    for (const auto& set : {match.winConditions, match.loseConditions})
        balls = std::min(balls, BallsAsked(*set).value_or(balls));
    const Inning* chase = ChaseOf(match);
    return std::max(balls - (chase ? chase->GetBallsBowled() : 0), 0);
}

bool IsSurvival(const Match& match) {
    // A ball count among the win conditions makes the match a survival. One among the lose
    // conditions merely shortens the chase.
    return BallsAsked(*match.winConditions).has_value();
}

std::string Objective(const Match& match) {
    const int runs = RunsNeeded(match);
    const std::string balls = Counted(BallsLeft(match), "ball");
    if (!IsSurvival(match)) return Counted(runs, "run") + " from " + balls;
    return "Survive " + balls + (runs > 0 ? ", score " + Counted(runs, "run") : "");
}

std::string Limits(const Match& match) {
    const ConditionSet& lose = *match.loseConditions;
    std::string batters, limits;
    for (const auto& condition : lose.Get()) {
        if (condition->type == Type::BatterOut) {
            const bool isOut = ChaseOf(match) && condition->IsMet(*ChaseOf(match));
            // When every condition must be met to lose, a batter already out no longer matters:
            // the remaining ones can still save the match. That is also why their names are joined
            // with "or" instead of "and".
            if (isOut && lose.NeedToCompleteAll()) continue;
            Append(batters, lose.NeedToCompleteAll() ? " or " : " and ",
                   DownloadTeamsData::NameOf(condition->value));
        } else if (condition->type == Type::BowlerWickets) {
            Append(limits, ", ", BowlerLimit(match, *condition));
        }
    }
    if (!batters.empty()) Append(limits, ", ", batters + " must stay in");
    // Beside a stricter limit, the ten wickets of any innings go without saying.
    const int allowed = WicketsAllowed(lose);
    const int fallen = ChaseOf(match) ? ChaseOf(match)->chasingStats->wicketsFallen : 0;
    if (limits.empty() || allowed < kAllOut)
        Append(limits, ", ", Counted(allowed - fallen, "wicket") + " left");
    return limits;
}

std::string Scores(const Match& match, const TeamInfo& side) {
    std::string scores;
    for (const auto& innings : match.innings) {
        if (innings->teamBatting->ID != side.ID) continue;
        const BattingStats& card = *innings->chasingStats;
        Append(scores, " & ", Total(card.CalculateTotalScore(), card.wicketsFallen));
    }
    // A limited-overs scenario may give the first innings as nothing more than its target.
    const bool onlySetTarget = scores.empty() && side.ID == match.defending->team->ID &&
                               match.chaseTarget > 0 && match.type == Match::MatchType::LimitedOvers;
    // The target is one more than the runs it was set by, so a target of 251 is shown as a first
    // innings of 250.
    return onlySetTarget ? Total(match.chaseTarget - 1, match.chaseTargetWickets) : scores;
}

}  // namespace situation
