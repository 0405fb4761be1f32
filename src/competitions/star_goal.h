#pragma once

#include "match/rules/condition.h"

/// Something to achieve in a won scenario match, worth one star.
struct StarGoal {
    Condition::ConditionType type = Condition::ConditionType::WicketsLost;
    int value = 0;
    /// For a player goal, the batter's id.
    int secondaryValue = 0;
    /// Stays set, so goals met in different attempts add up.
    bool isComplete = false;

    SAVED_FIELDS(type, value, secondaryValue, isComplete);
};
