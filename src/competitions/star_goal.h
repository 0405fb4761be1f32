#pragma once

#include <optional>
#include <string>

#include "match/rules/condition.h"

struct Match;

/// Something to achieve in a won scenario match, worth one star.
struct StarGoal {
    Condition::ConditionType type = Condition::ConditionType::WicketsLost;
    int value = 0;
    /// For a player goal, the batter's id.
    int secondaryValue = 0;
    /// Stays set, so goals met in different attempts add up.
    bool isComplete = false;

    /// What the goal measures in a finished chase; nothing when it has no measure or names an absent batter.
    std::optional<int> Measure(const Match& chase) const;
    bool CheckGoalComplete(int measured);
    /// "With 7 wickets in hand"; empty for a type that is not measured.
    std::string StarString() const;

    SAVED_FIELDS(type, value, secondaryValue, isComplete);
};
