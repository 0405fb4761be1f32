/*
 * Prepares the innings to be chased, or settles a whole match by random draws without playing a
 * ball. Both paths fix `chaseTargetWickets` before drawing the first innings' length, which
 * depends on it.
 */
#include <algorithm>

#include "engine/base/random.h"
#include "match/rules/match.h"

namespace {

// Lies above the highest chance of a chase, 0.98, so a tie stays possible even for the strongest
// side.
constexpr float kTieDraw = 0.99f;

float Draw() {
    return engine::Random().Value();
}

float ChanceOfChase(float chasingSkill, float defendingSkill) {
    // A lead of 10 gives 0.7; from 24 upwards it stays at 0.98.
    return 0.5f + std::clamp((chasingSkill - defendingSkill) / 50, -0.48f, 0.48f);
}

}  // namespace

void Match::SetupFirstInning(int inningScore, int wickets) {
    chaseTarget = inningScore + 1;
    chaseTargetWickets = wickets;
    RandomizeFirstInningsLength();
    innings = {std::make_shared<Inning>(defending->team, chasing->team)};

    if (!winConditions) winConditions = std::make_shared<ConditionSet>();
    if (!loseConditions) loseConditions = std::make_shared<ConditionSet>();
    winConditions->Add({Condition::ConditionType::ChaseTarget, chaseTarget, chaseTargetWickets});
    loseConditions->Add({Condition::ConditionType::WicketsLost, kAllOut, 0});
}

void Match::RandomizeFirstInningsLength() {
    chaseTargetBalls = overs * kBallsPerOver;
    // A side bowled out used 85 to 100 percent of its overs: 20 overs and a draw of 0.5 give 111
    // balls.
    if (chaseTargetWickets >= kAllOut)
        chaseTargetBalls = static_cast<int>((Draw() * 0.15f + 0.85f) * overs * kBallsPerOver);
}

void Match::AutoplayMatch() {
    chaseTarget = static_cast<int>((Draw() * 9 + 4) * overs);
    chaseTargetWickets = static_cast<int>(Draw() * kAllOut);
    RandomizeFirstInningsLength();

    const float draw = Draw();
    if (draw <
        ChanceOfChase(chasing->team->CalculateBattingSkill(), defending->team->CalculateBattingSkill())) {
        outcome = MatchOutcome::Chasing;
        winBy = static_cast<int>(Draw() * 9 + 1);
    } else if (draw < kTieDraw || !allowTies) {
        // With a target of 170 and a draw of 0.5, the margin is 43 runs.
        MatchOutcomeLose(static_cast<int>(Draw() * chaseTarget * 0.5f + 1));
    } else {
        outcome = MatchOutcome::Tie;
        winBy = 0;
    }
    FinishMatch();
}
