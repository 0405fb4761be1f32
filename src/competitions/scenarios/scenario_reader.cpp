/*
 * Turns a series' JSON into starred matches and stops at the first value it cannot use.
 * `ReadSeries` parses the text and works down through `ReadStarredMatch` and `ReadMatch` to the
 * innings, conditions and goals. They read through `Field`, which carries a value together with
 * its key, so that a failed check can name the key. `ReadSeries` then adds the series and the
 * match to the message. The order inside `ReadMatch` matters, because the chase target is worked
 * out from innings and win conditions that were read before it.
 */
#include "competitions/scenarios/scenario_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <span>

#include "data/master_list.h"
#include "engine/base/strings.h"

namespace {

using nlohmann::json;
using Type = Condition::ConditionType;

// In the order of their enumerations.
constexpr std::string_view kMatchTypes[] = {"LimitedOvers", "TestMatch"};
constexpr std::string_view kDifficulties[] = {"Amateur", "Professional", "Legend"};
constexpr std::string_view kConditionTypes[] = {
    "WicketsLost",        "OversUp",   "BatterOut",   "BowlerWickets", "ChaseTarget", "LastBalls",
    "BeatOtherTeamScore", "BallsLeft", "PlayerScore", "BallsTaken",    "PlayerBalls"};

/// Far beyond any score, and small enough that no sum or product of two overflows.
constexpr float kLargestNumber = 30'000;
/// A player's number is only looked up, so one beyond the roster is left for the roster to name.
constexpr float kLargestPlayerNumber = 1'000'000'000;

/// One value of the text, under the key to blame. A missing one reads as 0, false or empty.
class Field {
public:
    // Keeps a pointer to the value but a copy of the key, so the parsed text must outlive the
    // field.
    Field(const json& value, std::string key) : value_(&value), key_(std::move(key)) {}

    // Looking up a key in something that is not an object also finds nothing, so lookups can be
    // chained through missing parts. The shared null value is static because the returned field
    // points to it.
    Field operator[](const char* key) const {
        static const json missing;
        const auto found = value_->find(key);
        return {found == value_->end() ? missing : *found, key};
    }

    bool IsPresent() const { return !value_->is_null(); }

    // Numbers and booleans are turned into text, so 12 and "12" read alike. Lists and objects are
    // refused even where a missing value would pass.
    std::string Text() const {
        if (value_->is_structured()) Fail("is not a text");
        if (!IsPresent()) return "";
        return value_->is_string() ? value_->get<std::string>() : value_->dump();
    }

    // Whatever is neither empty nor "false" in some mix of cases counts as true, even 0.
    bool Flag() const { return !Text().empty() && engine::ToLower(Text()) != "false"; }

    float Number(float largest = kLargestNumber) const {
        const auto number = IsPresent() ? engine::ParseFloat(Text()) : 0;
        // The comparison is negated on purpose: NaN fails every comparison, so this form refuses
        // it, where `> largest` would let it through.
        if (!number || !(std::abs(*number) <= largest)) Fail("is not a usable number");
        return *number;
    }

    int Int() const {
        const auto number = IsPresent() ? engine::ParseInt(Text()) : 0;
        if (!number) Fail("is not a whole number");
        return *number;
    }

    /// A number of runs, balls or the like.
    int Count() const { return static_cast<int>(Number()); }
    // The cast drops a fraction, as in `Count`, so 7.9 becomes 7.
    int PlayerNumber() const { return static_cast<int>(Number(kLargestPlayerNumber)); }

    // Null has no elements, so a missing list gives an empty result. The items carry the list's
    // key, and an error in one of them names the list.
    std::vector<Field> Items() const {
        if (IsPresent() && !value_->is_array()) Fail("is not a list");
        std::vector<Field> items;
        for (const json& item : *value_) items.emplace_back(item, key_);
        return items;
    }

    std::vector<int> Counts() const {
        std::vector<int> counts;
        for (const Field& item : Items()) counts.push_back(item.Count());
        return counts;
    }

    std::vector<int> PlayerNumbers() const {
        std::vector<int> numbers;
        for (const Field& item : Items()) numbers.push_back(item.PlayerNumber());
        return numbers;
    }

    // The position in `names` becomes the enumeration's value: "TestMatch" is at 1 in
    // `kMatchTypes`, so it gives the member with value 1. Adding or moving a name therefore needs
    // the same change in the enumeration. Spelling and case must match exactly, and unlike the
    // other readers this one refuses a missing value.
    template <class Enum>
    Enum Member(std::span<const std::string_view> names) const {
        if (!IsPresent()) Fail("is missing");
        const auto found = std::ranges::find(names, Text());
        if (found == names.end()) Fail("cannot be " + Text());
        return static_cast<Enum>(found - names.begin());
    }

    // Throws the key and the problem, such as "overs" must be 1 or more; the place is added by
    // `ReadSeries`.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(fmt::format("\"{}\" {}", key_, problem));
    }

private:
    const json* value_;
    std::string key_;
};

std::shared_ptr<TournamentTeam> ReadSide(const Field& id) {
    const auto team = MasterList::GetTeam(id.Int());
    // A missing id has been looked up as 0, so the message has to tell it apart from an unknown
    // number.
    if (!team) id.Fail(id.IsPresent() ? "names the unknown team " + id.Text() : "is missing");
    return std::make_shared<TournamentTeam>(team->info);
}

/// The batter's number, runs, balls, fours and sixes, then perhaps the bowler's and the catcher's numbers and
/// how out.
std::vector<int> ReadCardRow(const Field& row) {
    constexpr size_t kBatter = 0, kBowler = 5, kCatcher = 6;
    std::vector<int> cells;
    for (const Field& cell : row.Items()) {
        const size_t column = cells.size();
        // The size before the push is the column of this cell. Player columns take the wider
        // limit: 50000 passes in column 0 but is refused as runs in column 1.
        const bool isPlayer = column == kBatter || column == kBowler || column == kCatcher;
        cells.push_back(isPlayer ? cell.PlayerNumber() : cell.Count());
    }
    return cells;
}

std::shared_ptr<Inning> ReadInnings(const Field& data, const Match& match) {
    constexpr size_t kLeastCells = 5;
    auto batting = match.chasing->team, bowling = match.defending->team;
    // The chasing side bats unless the id is the defending side's; another id, or none, leaves it
    // so.
    if (data["teamID"].Int() == bowling->ID) std::swap(batting, bowling);
    auto innings = std::make_shared<Inning>(batting, bowling);
    // The bowlers go in first, because the batting card is given that list further down to find
    // who took the wickets.
    innings->defendingStats->PresetData(data["bowlers"].PlayerNumbers());
    innings->SortBowlers();

    const Field card = data["battingStats"];
    std::vector<std::vector<int>> rows;
    for (const Field& row : card.Items()) {
        // The five batting cells are required, and the three about the dismissal may be left out.
        if (rows.emplace_back(ReadCardRow(row)).size() < kLeastCells) card.Fail("has a short row");
    }
    // Checked before the rows are handed over, since the side has no batter for a further row.
    if (rows.size() > batting->cricketers.size()) card.Fail("has more rows than the side has players");
    std::vector<int> notOut = data["notOut"].Counts();
    // Makes exactly two entries: missing ones become 0 and extra ones are dropped, so the two
    // reads below stay in range.
    notOut.resize(2);
    innings->chasingStats->PresetData(data["wicketsFallen"].Count(), data["extras"].Count(),
                                      {notOut[0], notOut[1]}, rows, innings->defendingStats->bowlers);
    innings->chasingStats->Validate();
    return innings;
}

void ReadPlaySoFar(const Field& list, Match& match) {
    // A match without this key starts from the beginning. A list that is there but empty is an
    // error, because the match would be marked as started with no innings to take its figures
    // from.
    if (!list.IsPresent()) return;
    for (const Field& innings : list.Items()) match.innings.push_back(ReadInnings(innings, match));
    if (match.innings.empty()) list.Fail("is empty");
    match.chasingStats = match.GetInning()->chasingStats;
    match.defendingStats = match.GetInning()->defendingStats;
    match.isMatchStarted = true;
}

Condition ReadCondition(const Field& data) {
    // A missing value or second value becomes 0, while a missing type fails.
    return {data["type"].Member<Type>(kConditionTypes), data["value"].Count(),
            data["secondaryValue"].Count()};
}

std::shared_ptr<ConditionSet> ReadConditions(const Field& list, const Field& needsAll) {
    auto set = std::make_shared<ConditionSet>(needsAll.Flag());
    for (const Field& condition : list.Items()) set->Add(ReadCondition(condition));
    return set;
}

/// How far the defending side was ahead when the last innings began.
int Deficit(const Match& match) {
    int deficit = 0;
    // Leaves out the last innings, which is the chase itself. Adding to `i` rather than
    // subtracting from the size keeps an empty list from wrapping round.
    for (size_t i = 0; i + 1 < match.innings.size(); ++i) {
        const Inning& innings = *match.innings[i];
        const int runs = innings.chasingStats->CalculateTotalScore();
        // If the defending side made 300 and 100 around the chasing side's 250, the sum is 300 -
        // 250 + 100 = 150. It is negative when the chasing side leads.
        deficit += innings.teamBatting->ID == match.defending->team->ID ? runs : -runs;
    }
    return deficit;
}

// `ChaseTarget` brings its own number, while `BeatOtherTeamScore` takes it from the innings
// played. With several such conditions the last one counts, and with none the target stays as the
// match was built.
void SetTarget(Match& match) {
    for (const auto& condition : match.winConditions->Get()) {
        if (condition->type != Type::ChaseTarget && condition->type != Type::BeatOtherTeamScore) continue;
        match.chaseTarget = condition->type == Type::ChaseTarget ? condition->value : Deficit(match);
        match.chaseTargetWickets = condition->secondaryValue;
    }
}

std::shared_ptr<Match> ReadMatch(const Field& data, const std::string& seriesId) {
    const auto chasing = ReadSide(data["chasing"]);
    const auto defending = ReadSide(data["defending"]);
    const Field overs = data["overs"];
    // A missing value reads as 0 and 0.5 is cut to 0, so both are refused here.
    if (overs.Count() < 1) overs.Fail("must be 1 or more");
    auto match =
        std::make_shared<Match>(seriesId, chasing, defending, overs.Count(), 0, 0, data["allowTies"].Flag(),
                                data["pointsCount"].Flag(), data["difficultyMultiplier"].Number());
    match->type = data["matchType"].Member<Match::MatchType>(kMatchTypes);
    match->ballType = data["ballType"].Int();
    match->currentInning = data["currentInning"].Int();
    ReadPlaySoFar(data["innings"], *match);
    // Optional, unlike the match type: without the key the match keeps the difficulty it was built
    // with.
    if (const Field level = data["difficultyLevel"]; level.IsPresent())
        match->difficulty = level.Member<Match::DifficultyMode>(kDifficulties);
    match->setDifficultyUnchangeable = data["difficultyUnchangeable"].Flag();
    match->oversUnchangeable = data["setOvers"].Flag();
    match->winConditions = ReadConditions(data["winConditions"], data["win_allConditionsRequired"]);
    match->loseConditions = ReadConditions(data["loseConditions"], data["lose_allConditionsRequired"]);
    SetTarget(*match);
    // A record that cannot be saved would keep the whole profile from being saved.
    match->Validate();
    return match;
}

// The match's own settings lie beside the starred ones in the same object, so `ReadMatch` gets the
// whole of `data`.
std::shared_ptr<StarredMatch> ReadStarredMatch(const Field& data, const std::string& seriesId) {
    auto starred = std::make_shared<StarredMatch>(StarredMatch{.id = data["matchID"].Text(),
                                                               .name = data["name"].Text(),
                                                               .subtitle = data["subtitle"].Text(),
                                                               .match = ReadMatch(data, seriesId),
                                                               .starsRequired = data["starsRequired"].Count(),
                                                               .version = data["version"].Int()});
    for (const Field& item : data["starGoals"].Items()) {
        // A goal is written like a condition and passes the same checks before it is copied into a
        // `StarGoal`.
        const Condition goal = ReadCondition(item);
        starred->goals.push_back(
            std::make_shared<StarGoal>(StarGoal{goal.type, goal.value, goal.secondaryValue}));
    }
    return starred;
}

}  // namespace

AuthoredSeries ReadSeries(const TextAsset& source) {
    // Says how far the reading has come, for the message: the file's name at first, then the
    // series, then the match as well.
    std::string place = source.name;
    try {
        const json text = json::parse(source.text);
        const Field root(text, "series");
        if (!text.is_object()) root.Fail("is not an object");
        AuthoredSeries series{root["name"].Text()};
        const std::string seriesPlace = place = fmt::format("{}: series \"{}\"", source.name, series.ID);
        for (const Field& match : root["matches"].Items()) {
            // Matches are counted from 1, so with two already read the next is reported as match
            // 3.
            place = fmt::format("{}, match {} \"{}\"", seriesPlace, series.matches.size() + 1,
                                match["matchID"].Text());
            series.matches.push_back(ReadStarredMatch(match, series.ID));
        }
        return series;
    } catch (const std::exception& failure) {
        // Parsing errors and failed checks both end up here, so callers have one type to catch.
        throw DataError(fmt::format("{}: {}", place, failure.what()));
    }
}
