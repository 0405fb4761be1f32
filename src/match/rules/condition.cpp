/*
 * Tests one condition against the current state of the chase, reading the batting card, the count
 * of balls or the bowling card according to its type.
 */
#include "match/rules/condition.h"

#include "match/rules/inning.h"

bool Condition::IsMet(const Inning& chase) const {
    const BattingStats& card = *chase.chasingStats;
    switch (type) {
        case ConditionType::WicketsLost: return card.wicketsFallen >= value;
        // Only completed overs count: 119 balls make 19 and 120 make 20.
        case ConditionType::OversUp: return chase.GetBallsBowled() / kBallsPerOver >= value;
        case ConditionType::LastBalls: return chase.GetBallsBowled() >= value;
        case ConditionType::ChaseTarget:
        // Reaching the value is enough, so it must be the winning score itself.
        case ConditionType::BeatOtherTeamScore: return card.CalculateTotalScore() >= value;
        case ConditionType::BatterOut:
            // Met when the cricketer is at neither end; both crease indices must be on the card.
            return card.Striker()->myCricketer->id != value && card.NonStriker()->myCricketer->id != value;
        case ConditionType::BowlerWickets: {
            const auto bowler = chase.defendingStats->GetBowlerFromID(secondaryValue);
            // Strictly more: a value of 2 needs a third wicket. A bowler not on the card never
            // meets it.
            return bowler && bowler->wickets > value;
        }
        default: return false;
    }
}
