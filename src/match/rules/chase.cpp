/*
 * Sets up the chase and judges it after a ball, along with small rules for running and adverts.
 * `OpenChase` has to run before `JudgeChase`, which reads the last innings and its batting card
 * without checking that they exist. From then on the match and that innings share the same two
 * cards, so a change through either is seen by both.
 */
#include "match/rules/chase.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "data/master_list.h"
#include "engine/base/strings.h"
#include "services/server_settings.h"

namespace {

constexpr int kPracticeBatters = 23;
constexpr int kPracticeBowlers = 36;

std::shared_ptr<TournamentTeam> EntryOf(int teamId) {
    const auto team = MasterList::GetTeam(teamId);
    if (!team) throw std::runtime_error(fmt::format("practice needs team {}", teamId));
    return std::make_shared<TournamentTeam>(team->info);
}

bool HasAny(const std::shared_ptr<ConditionSet>& set) {
    return set && !set->conditions.empty();
}

/// The last ball of a rearguard has not been survived if it took the wicket that loses the match.
bool FellAtTheLast(const Inning& chase) {
    return !chase.balls.empty() && chase.balls.back()->result == BallData::BallResult::Wicket;
}

}  // namespace

std::shared_ptr<Match> MakePracticeMatch() {
    auto match = std::make_shared<Match>("Practice Mode", EntryOf(kPracticeBatters),
                                         EntryOf(kPracticeBowlers), 50, 0, 0, true, true, 1);
    // 1000 runs from 50 * 6 = 300 balls would take more than three a ball.
    match->chaseTarget = 1000;
    match->setDifficultyUnchangeable = true;
    return match;
}

void OpenChase(Match& match) {
    // The Ashes scenarios are played out in the last innings that they lay down, whoever it names.
    const bool goesOn =
        !match.innings.empty() && (match.isMatchStarted || engine::Contains(match.tournamentName, "Ashes") ||
                                   match.GetInning()->teamBatting->ID == match.chasing->team->ID);
    if (!goesOn)
        match.innings.push_back(std::make_shared<Inning>(match.chasing->team, match.defending->team));

    Inning& chase = *match.GetInning();
    // In a resumed match the saved cards replace those of the innings; otherwise the innings' own
    // cards are kept.
    if (match.isMatchStarted && match.chasingStats && match.defendingStats) {
        chase.chasingStats = match.chasingStats;
        chase.defendingStats = match.defendingStats;
        // Older saves counted the balls and kept no record of each.
        const int counted = std::min(match.chasingStats->ballsBowled, match.overs * kBallsPerOver);
        while (chase.GetBallsBowled() < counted) chase.AddBallData({});
    }
    match.chasingStats = chase.chasingStats;
    match.defendingStats = chase.defendingStats;
}

Verdict JudgeChase(const Match& match) {
    const Inning& chase = *match.GetInning();
    const bool ballsAreUp = chase.GetBallsBowled() >= match.overs * kBallsPerOver;
    const bool isAllOut = chase.chasingStats->wicketsFallen >= kAllOut;
    // Score alone decides only while balls remain and either set of conditions is missing or
    // empty. With a target of 151, the chase then ends at 151 runs or at the tenth wicket.
    if (!ballsAreUp && !(HasAny(match.winConditions) && HasAny(match.loseConditions)))
        return {.isOver = isAllOut || chase.chasingStats->CalculateTotalScore() >= match.chaseTarget,
                .useOldSystem = true};

    const bool lost = match.ConditionCheck(match.loseConditions);
    // One ball can meet both sets, such as a tenth wicket on the final ball of a chase that had to
    // last the overs. A wicket then cancels the win; without one, both flags stay set.
    const bool won = match.ConditionCheck(match.winConditions) && !(lost && FellAtTheLast(chase));
    // Whatever the conditions say, nobody is left to bat after ten wickets.
    return {ballsAreUp || lost || won || isAllOut, lost, won};
}

int RunsWhileFielding(float fieldingSeconds, float fielderSpeed) {
    // 4 seconds at speed 6 give (24 - 9) / 10 = 1.5, cut to 1 run. A product below 19 gives none
    // and 39 or more gives 3. Clamping before the cast keeps the value within range of an int.
    return static_cast<int>(std::clamp((fieldingSeconds * fielderSpeed - 9) / 10, 0.f, 3.f));
}

bool IsAdvertDue(int legalBalls, int matchesComplete) {
    if (matchesComplete <= ServerSettings::GetInt(ServerSettings::MATCHESBEFOREADSINGAME)) return false;
    // A setting of 2 gives a period of 12, so adverts fall due after 12, 24 and 36 legal balls.
    // The setting must not be 0, as the remainder would then divide by zero.
    const int64_t period = int64_t{kBallsPerOver} * ServerSettings::GetIntOne(ServerSettings::ADOVERMODULUS);
    return legalBalls % period == 0;
}
