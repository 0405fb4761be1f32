#pragma once

#include <memory>
#include <vector>

#include "platform/nrbf/record.h"

struct Inning;

/// One way in which a chase is won or lost.
struct Condition {
    /// The last four are for star goals only and are never met as conditions.
    enum class ConditionType {
        WicketsLost,
        OversUp,
        BatterOut,
        BowlerWickets,
        ChaseTarget,
        LastBalls,
        BeatOtherTeamScore,
        BallsLeft,
        PlayerScore,
        BallsTaken,
        PlayerBalls,
    };

    ConditionType type = ConditionType::ChaseTarget;
    /// The threshold; for BatterOut the cricketer's id.
    int value = 0;
    /// For BowlerWickets the bowler's id; for ChaseTarget the wickets of the first innings.
    int secondaryValue = 0;

    bool IsMet(const Inning& chase) const;

    SAVED_FIELDS(type, value, secondaryValue);
};

struct ConditionSet {
    std::vector<std::shared_ptr<Condition>> conditions;
    /// Otherwise any one will do.
    bool needToCompleteAll = false;

    ConditionSet() = default;
    explicit ConditionSet(bool needAll) : needToCompleteAll(needAll) {}
    explicit ConditionSet(std::vector<std::shared_ptr<Condition>> any) : conditions(std::move(any)) {}

    void Add(Condition condition) { conditions.push_back(std::make_shared<Condition>(condition)); }
    const std::vector<std::shared_ptr<Condition>>& Get() const { return conditions; }
    bool NeedToCompleteAll() const { return needToCompleteAll; }

    SAVED_FIELDS(conditions, needToCompleteAll);
};
