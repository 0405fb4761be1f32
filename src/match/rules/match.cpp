/*
 * Holds what a match can tell about itself: its current innings, its winner and loser, its result
 * in words and its man of the match. Nearly all of it is read off the outcome, so that has to be
 * settled first. Finishing the match turns the outcome into table records for both sides and saves
 * the profile. Validation checks the links and values that the other methods take for granted.
 */
#include "match/rules/match.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "profile/save_load.h"

namespace {

std::string ShortName(const TournamentTeam& side) {
    return side.ToString().substr(0, 3);
}

// The squad must not be empty, as the lookup would throw.
std::shared_ptr<Cricketer> AnyoneOf(const TournamentTeam& side) {
    const auto& squad = side.team->cricketers;
    return squad.at(engine::Random().Range(0, static_cast<int>(squad.size())));
}

// Gives away 35% of the target: for a target of 200 the figures end in 70.
std::string MadeUpBowlingFigures(int target) {
    return fmt::format("{}/{}", engine::Random().Range(3, 7), static_cast<int>(target * 0.35f));
}

// For a target of 200 off 300 balls this gives between about 80 and 160 runs, from 105 balls.
std::string MadeUpBattingFigures(int target, int balls) {
    const float runs = engine::Random().Range(target * 0.4f, target * 0.8f);
    return fmt::format("{} ( {})", static_cast<int>(runs), static_cast<int>(balls * 0.35f));
}

}  // namespace

Match::Match(std::string tournamentName, std::shared_ptr<TournamentTeam> chasing,
             std::shared_ptr<TournamentTeam> defending, int overs, int gi, int mi, bool allowTies,
             bool pointsCount, float difficultyMultiplier, bool)
    : tournamentName(std::move(tournamentName)),
      overs(overs),
      allowTies(allowTies),
      pointsCount(pointsCount),
      chasing(std::move(chasing)),
      defending(std::move(defending)),
      gi(gi),
      mi(mi),
      difficultyMultiplier(difficultyMultiplier) {}

const std::shared_ptr<Inning>& Match::GetInning() const {
    // Calling back() on an empty vector is undefined, so this case is caught here. The returned
    // reference points into the vector and does not survive its growth.
    if (innings.empty()) throw std::out_of_range("The match has no innings yet");
    return innings.back();
}

const std::shared_ptr<TournamentTeam>& Match::GetWinner() const {
    return outcome == MatchOutcome::Defending ? defending : chasing;
}

const std::shared_ptr<TournamentTeam>& Match::GetLoser() const {
    return outcome == MatchOutcome::Defending ? chasing : defending;
}

// A missing set is never met. An empty one is met if all conditions are required and unmet
// otherwise, and as no condition is tested it does not need an innings either.
bool Match::ConditionCheck(const std::shared_ptr<ConditionSet>& set) const {
    if (!set) return false;
    const auto isMet = [&](const auto& condition) { return condition->IsMet(*GetInning()); };
    return set->needToCompleteAll ? std::ranges::all_of(set->conditions, isMet)
                                  : std::ranges::any_of(set->conditions, isMet);
}

std::string Match::ToString() const {
    return ShortName(*chasing) + ToStringPre() + ShortName(*defending) + ToStringPost();
}

std::string Match::ToStringPre() const {
    if (outcome == MatchOutcome::Chasing) return " defeated ";
    return outcome == MatchOutcome::Defending ? " lost to " : " tied with ";
}

std::string Match::ToStringPost() const {
    if (!isMatchComplete) return "";
    if (outcome == MatchOutcome::Chasing) return fmt::format(" by {} wkts", winBy);
    return outcome == MatchOutcome::Defending ? fmt::format(" by {} runs", winBy) : "";
}

// Worded from the chasing side's view. The answer is also stored in the match, which is why the
// method is not const.
std::string Match::ToStringOutcome() {
    if (!isMatchComplete) return outcomeStr = "";
    if (outcome == MatchOutcome::Chasing) return outcomeStr = "beat";
    return outcomeStr = outcome == MatchOutcome::Defending ? "lost" : "tied";
}

// The first answer is kept and saved, so a random pick does not change from one call to the next.
// Ask only after the outcome is settled. A tie goes to the chasing side's best batter.
const std::shared_ptr<Cricketer>& Match::GetManOfMatch() {
    if (MOM) return MOM;
    if (outcome == MatchOutcome::Defending) {
        return MOM = defendingStats ? defendingStats->GetBestBowler()->myCricketer : AnyoneOf(*defending);
    }
    return MOM = chasingStats ? chasingStats->GetBestBatter()->myCricketer : AnyoneOf(*chasing);
}

// Kept apart from the man himself, but chosen by the same outcome and the same cards, so the
// figures belong to him whenever there is a card.
const std::string& Match::GetManOfMatchPerformance() {
    if (!MOMStats.empty()) return MOMStats;
    if (outcome == MatchOutcome::Defending) {
        return MOMStats = defendingStats ? defendingStats->GetBestBowler()->PrintStats()
                                         : MadeUpBowlingFigures(chaseTarget);
    }
    return MOMStats = chasingStats ? chasingStats->GetBestBatter()->PrintStats()
                                   : MadeUpBattingFigures(chaseTarget, chaseTargetBalls);
}

void Match::FinishMatch() {
    isMatchComplete = true;
    // Ties need a branch of their own, because GetWinner would name the chasing side.
    if (outcome == MatchOutcome::Tie) {
        chasing->Tie(pointsCount);
        defending->Tie(pointsCount);
    } else {
        GetWinner()->Win(pointsCount);
        GetLoser()->Lose(pointsCount);
    }
    // Saving comes last so that the profile holds the completed match together with both records.
    SaveLoad::Save();
}

void Match::Validate() const {
    nrbf::Require(chasing && defending, "A match lacks a side");
    nrbf::Require(winConditions && loseConditions, "A match lacks its conditions");
    nrbf::Require(IsKnown(difficulty), "A match has an unknown difficulty");
    // The multiplier goes into the simulated score, and converting an infinity or NaN to int is
    // undefined.
    nrbf::Require(std::isfinite(difficultyMultiplier), "A match's multiplier is not a number");
    // The match's own card and that of its last innings are both checked; either may be null.
    for (const auto& card : {chasingStats, innings.empty() ? nullptr : innings.back()->chasingStats}) {
        nrbf::Require(!card || card->IsCreaseOnCard(), "A batter at the crease is not on the card");
    }
}

std::string ToString(Match::DifficultyMode difficulty) {
    switch (difficulty) {
        case Match::DifficultyMode::Amateur: return "Amateur";
        case Match::DifficultyMode::Professional: return "Professional";
        case Match::DifficultyMode::Legend: return "Legend";
    }
    // A value outside the enum, as a cast can produce, is shown as its number.
    return std::to_string(static_cast<int>(difficulty));
}

// Relies on Amateur being the first enumerator and Legend the last.
bool IsKnown(Match::DifficultyMode difficulty) {
    return difficulty >= Match::DifficultyMode::Amateur && difficulty <= Match::DifficultyMode::Legend;
}
