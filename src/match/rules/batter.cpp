/*
 * Keeps a batter's score as text, a 16-character prefix followed by the digits, and prints his
 * line on the card. Writes go through `SetScore` and reads through `GetScore`, which first
 * converts a record that holds only the plain `score`.
 */
#include "match/rules/batter.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace {

// Less one for the terminating zero that `sizeof` counts.
constexpr size_t kPrefixLength = sizeof Batter::keys22 - 1;
constexpr float kConfidenceAtFullComposure = 80;

// The prefix is skipped without being compared; text of 16 characters or fewer has no digits and
// fails the check.
int RunsIn(std::string_view scoreText) {
    const auto runs =
        scoreText.size() > kPrefixLength ? engine::ParseInt(scoreText.substr(kPrefixLength)) : std::nullopt;
    nrbf::Require(runs.has_value(), "A batter's score is not a number");
    return *runs;
}

bool HasOlderScore(const Batter& batter) {
    return !batter.overridestring && batter.scoreVal.empty();
}

std::string Dismissal(const Batter& batter) {
    if (batter.ballsFaced <= 0) return " ";
    if (!batter.wicketTaker) return "not out";
    const bool caught = batter.howOut == WicketType::Caught && batter.secondaryWicketTaker;
    return (caught ? "c " + batter.secondaryWicketTaker->PrefName() : "") + " b " +
           batter.wicketTaker->PrefName();
}

}  // namespace

// A composure of 50 starts him at confidence 40. `hasFacedBall` starts true so that `EndBall`
// counts his very first ball.
Batter::Batter(std::shared_ptr<TeamInfo> team, std::shared_ptr<Cricketer> cricketer)
    : CricketPlayer{.myTeam = std::move(team), .myCricketer = std::move(cricketer)},
      confidence(myCricketer->bat_skillComposure / 100.f * kConfidenceAtFullComposure),
      hasFacedBall(true) {
    SetScore(0);
}

void Batter::SetScore(int value) {
    scoreVal = keys22 + std::to_string(value);
}

int Batter::GetScore() const {
    // Converts an older record on its first read, hence the mutable fields: a `score` of 37
    // becomes the prefix plus "37".
    if (HasOlderScore(*this)) {
        scoreVal = keys22 + std::to_string(score);
        overridestring = true;
    }
    return RunsIn(scoreVal);
}

std::string Batter::PrintStats() const {
    return fmt::format("{} ({})", GetScore(), ballsFaced);
}

std::string Batter::ToString() const {
    return fmt::format("{} {} {}{}", GetName(false, 0), engine::ToUpper(GetName(false, 1)), Dismissal(*this),
                       ballsFaced > 0 ? " " + PrintStats() : "");
}

void Batter::Validate() const {
    nrbf::Require(myCricketer != nullptr, "A batter has no cricketer");
    // An older record has no text to parse until `GetScore` converts it.
    if (!HasOlderScore(*this)) RunsIn(scoreVal);
}
