/*
 * Adds up, searches and prints the batting card, and fills it from a scenario's rows. `PresetData`
 * replaces batters from the top of the card, and `PresetDismissal` completes each one with a
 * dismissal, drawing at random what the row does not give. Totals are computed from the batters on
 * each call rather than stored.
 */
#include "match/rules/batting_stats.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/download_teams_data.h"
#include "engine/base/random.h"

namespace {

// The order is that of the cells in a scenario's row. The first five are required and the last
// three optional.
enum PresetCell { kPlayer, kRuns, kBalls, kFours, kSixes, kBowler, kCatcher, kHowOut };

constexpr int kFrontLineBowlers = 5;

// A missing cell reads as 0, which the callers treat as "not given".
int OptionalCell(const std::vector<int>& row, size_t cell) {
    return cell < row.size() ? row[cell] : 0;
}

void PresetDismissal(Batter& batter, const std::vector<int>& row,
                     const std::vector<std::shared_ptr<Bowler>>& fielders) {
    auto& random = engine::Random();
    batter.howOut = random.Value() <= 0.5f ? WicketType::Caught : WicketType::Bowled;
    const auto given = static_cast<WicketType>(OptionalCell(row, kHowOut));
    // `Bowled` is 0 and so cannot be told from an empty cell; a row can fix only the four other
    // ways.
    if (given >= WicketType::Caught && given <= WicketType::Stumped) batter.howOut = given;

    const auto namedOrDrawn = [&](PresetCell cell, int candidates) {
        // The draw is made even when the row names a player, so `fielders` must hold enough
        // entries in either case: `at` throws if the drawn index is beyond the list.
        const auto drawn = fielders.at(random.Range(0, candidates))->myCricketer;
        const int number = OptionalCell(row, cell);
        return number != 0 ? DownloadTeamsData::MakeCricketer(number) : drawn;
    };
    batter.wicketTaker = namedOrDrawn(kBowler, kFrontLineBowlers);
    // Set for every kind of dismissal; the printed card shows the catcher only for `Caught`.
    batter.secondaryWicketTaker = namedOrDrawn(kCatcher, static_cast<int>(fielders.size()));
}

}  // namespace

int BattingStats::CalculateTotalScore() const {
    // Summed in 64 bits so that large scores cannot overflow along the way; only the result is
    // narrowed.
    int64_t total = extras;
    for (const auto& batter : batters) total += batter->GetScore();
    return static_cast<int>(total);
}

std::shared_ptr<Batter> BattingStats::GetBatterFromID(int id) const {
    const auto found = std::ranges::find(batters, id, [](const auto& b) { return b->myCricketer->id; });
    return found != batters.end() ? *found : nullptr;
}

std::shared_ptr<Batter> BattingStats::GetBestBatter() const {
    if (batters.empty()) return std::make_shared<Batter>();
    // Negative scores rank as 0, and `max_element` keeps the first of equals.
    return *std::ranges::max_element(batters, {}, [](const auto& b) { return std::max(b->GetScore(), 0); });
}

std::string BattingStats::ToString() const {
    auto text =
        fmt::format("BATTING Stats: {}/{}, ({} extras) \n\n", CalculateTotalScore(), wicketsFallen, extras);
    for (const auto& batter : batters) text += "\n" + batter->ToString();
    return text + "\n";
}

void BattingStats::PresetData(int wickets, int extraRuns, std::array<int, 2> notOuts,
                              const std::vector<std::vector<int>>& batterData,
                              const std::vector<std::shared_ptr<Bowler>>& bowlerTeam) {
    wicketsFallen = wickets;
    extras = extraRuns;
    notOut = notOuts;
    for (size_t i = 0; i < batterData.size(); ++i) {
        const auto& row = batterData[i];
        auto& batter = batters.at(i);
        // The new batter takes over the team of the one he replaces, so the card must already be
        // filled. With 4 rows on a card of 11, the last 7 batters stay as they are.
        batter = std::make_shared<Batter>(batter->myTeam, DownloadTeamsData::MakeCricketer(row.at(kPlayer)));
        batter->SetScore(row.at(kRuns));
        batter->ballsFaced = row.at(kBalls);
        batter->fours = row.at(kFours);
        batter->sixes = row.at(kSixes);
        PresetDismissal(*batter, row, bowlerTeam);
    }
}

bool BattingStats::IsCreaseOnCard() const {
    return nrbf::IsIndex(notOut[0], batters) && nrbf::IsIndex(notOut[1], batters) &&
           nrbf::IsIndex(lastFacingBatter, batters);
}

// The crease indices are left unchecked here; `IsCreaseOnCard` answers for them separately.
void BattingStats::Validate() const {
    // Resuming a match makes up a ball record for each of these.
    constexpr int kMostBalls = 10'000;
    nrbf::Require(ballsBowled <= kMostBalls, "A card counts too many balls");
    nrbf::Require(wicketsFallen >= 0 && wicketsFallen <= std::ssize(batters),
                  "The wickets fallen do not fit the card");
}
