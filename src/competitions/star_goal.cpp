/*
 * Judges and words the star goals of a scenario chase. Measure reads one figure from the match,
 * CheckGoalComplete compares it with value, and StarString describes the same goal. The three
 * switches have to agree on the supported types, and a caller must skip the check when Measure
 * returns nothing.
 */
#include "competitions/star_goal.h"

#include <fmt/core.h>

#include "data/download_teams_data.h"
#include "match/rules/match.h"

using Type = Condition::ConditionType;

std::optional<int> StarGoal::Measure(const Match& chase) const {
    const Inning& innings = *chase.GetInning();
    const BattingStats& card = *innings.chasingStats;
    const auto batter = card.GetBatterFromID(secondaryValue);
    switch (type) {
        case Type::WicketsLost: return card.wicketsFallen;
        case Type::ChaseTarget: return card.CalculateTotalScore();
        // A chase of 10 overs with 48 balls bowled has 10 * 6 - 48 = 12 left.
        case Type::BallsLeft: return chase.overs * 6 - innings.GetBallsBowled();
        case Type::BallsTaken: return innings.GetBallsBowled();
        case Type::PlayerScore: return batter ? std::optional(batter->GetScore()) : std::nullopt;
        case Type::PlayerBalls: return batter ? std::optional(batter->ballsFaced) : std::nullopt;
        default: return std::nullopt;
    }
}

bool StarGoal::CheckGoalComplete(int measured) {
    switch (type) {
        // These figures must stay at or below value, while those of the next group must reach it.
        // The |= keeps a goal that was met in an earlier attempt.
        case Type::WicketsLost:
        case Type::BallsTaken:
        case Type::PlayerBalls: return isComplete |= measured <= value;
        case Type::ChaseTarget:
        case Type::BallsLeft:
        case Type::PlayerScore: return isComplete |= measured >= value;
        default: return isComplete;
    }
}

std::string StarGoal::StarString() const {
    // Wrapped in a lambda so that the name is looked up for player goals only.
    const auto name = [&] { return DownloadTeamsData::NameOf(secondaryValue); };
    switch (type) {
        // The goal stores wickets lost, so a value of 3 reads as 7 in hand.
        case Type::WicketsLost: return fmt::format("With {} wickets in hand", 10 - value);
        case Type::ChaseTarget: return fmt::format("Chase {} runs", value);
        case Type::BallsLeft: return fmt::format("With {} balls remaining", value);
        case Type::BallsTaken: return fmt::format("Using {} balls or less", value);
        case Type::PlayerScore: return fmt::format("With {} scoring {} runs", name(), value);
        case Type::PlayerBalls: return fmt::format("With {} using less than {} balls", name(), value);
        default: return "";
    }
}
