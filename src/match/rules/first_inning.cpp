/*
 * Simulates the innings that the player's side will chase. Starting the component draws a score
 * and a wicket count. Each update then first runs down the waiting time, next eases the shown
 * figures towards the drawn ones, and at last sets the target. That last step switches the
 * component off, writes the result into the shared current match, saves it and raises the event.
 */
#include "match/rules/first_inning.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/random.h"
#include "engine/scene/clock.h"
#include "match/rules/difficulty.h"
#include "match/rules/match_progress.h"
#include "profile/player_data.h"

namespace {

constexpr int kMostRunsPerOver = 36;
constexpr float kCountUpRate = 1.55f;
/// Easing never quite arrives, so the last few runs are skipped.
constexpr int kSkippedRuns = 5;

float BaseRunRate(int overs) {
    if (overs >= 50) return 4.0f;
    if (overs >= 10) return 4.8f;
    return overs >= 5 ? 7.4f : 7.0f;
}

/// Only a scenario brings conditions of its own. A fixture's are left from a target that was drawn and never
/// chased, and would end the new chase at the old score.
void DropEarlierTarget(Match& match) {
    if (PlayerData::currentTournamentType != PlayerData::TournamentType::Tournament) return;
    match.winConditions = std::make_shared<ConditionSet>();
    match.loseConditions = std::make_shared<ConditionSet>();
}

}  // namespace

int FirstInning::GetTargetScore(Match& match, float randomValue) {
    // A zero multiplier would make every score 0, so it counts as 1, and the change stays in the
    // match.
    if (match.difficultyMultiplier == 0) match.difficultyMultiplier = 1;
    const float batting = match.defending->team->CalculateBattingSkill();
    const float bowling = match.chasing->team->CalculateBowlingSkill();
    // Equal sides cancel out to 1. With a multiplier of 1, Amateur and 50 overs, strength is 0.8
    // and the rate 4, so the score runs from about 160 with no luck to about 320 with full luck.
    const float strength = (batting / 100 + 1 - bowling / 100) * match.difficultyMultiplier *
                           ByDifficulty(match.difficulty, 0.8f, 1.35f, 1.9f);
    const float rate = BaseRunRate(match.overs);
    const float luck = randomValue == kDrawn ? engine::Random().Value() : randomValue;
    const float score = strength * rate * match.overs + rate * (strength * luck) * match.overs;
    // One run is held back because the target is the score plus one: for 5 overs the score stops
    // at 179 and the target at 180.
    return std::min(static_cast<int>(score), match.overs * kMostRunsPerOver - 1);
}

void FirstInning::StartNewFirstInning() {
    inningScore_ = GetTargetScore(*MatchData::match);
    wickets_ = static_cast<int>(engine::Random().Value() * kAllOut);
    countupScore_ = countupWickets_ = 0;
}

void FirstInning::OnUpdate() {
    const float delta = engine::Time::Delta();
    if (waitTime > 0) {
        waitTime -= delta;
    } else if (countupScore_ < inningScore_ - kSkippedRuns) {
        // A score of 160 counts up until the figure reaches 155, then the exact score is shown. A
        // score of 5 or less skips the count.
        countupScore_ = engine::Lerp<float>(countupScore_, inningScore_, delta * kCountUpRate);
        countupWickets_ = engine::Lerp<float>(countupWickets_, wickets_, delta * kCountUpRate);
        textScore->text =
            fmt::format("{}/{}", static_cast<int>(countupScore_), static_cast<int>(countupWickets_));
    } else {
        SetTarget();
    }
}

void FirstInning::SetTarget() {
    // The counting condition stays false from here on, so further updates would set the target
    // again.
    SetEnabled(false);
    const auto& match = MatchData::match;
    textScore->text = std::to_string(inningScore_);
    textTargetScore->text =
        fmt::format("Need {} runs\nto win\nfrom {} balls", inningScore_ + 1, match->overs * kBallsPerOver);
    targetPanel->SetActive(true);
    // Must come before the set-up of the first innings, or it would throw away the conditions made
    // there.
    DropEarlierTarget(*match);
    match->SetupFirstInning(inningScore_, wickets_);
    SaveInTournament(match);
    onTargetSet.Raise();
}
