/*
 * Checks what ReadSeries makes of a scenario's JSON: the match card, the target, the conditions,
 * the star goals and the errors for bad input. Scenarios are built by patching the sound one in
 * scenario_text.h, then the tests compare the parsed match, its wording from situation::Objective
 * and situation::Limits, or the verdict of JudgeChase. The ShippedScenarios tests read the two
 * series in the data folder instead, so an edit to that data can fail them. Game data has to be
 * loaded before a text is read, because its teams and players are looked up by id.
 */
#include <gmock/gmock.h>

#include <set>

#include "competitions/scenario_text.h"
#include "competitions/scenarios/situation.h"
#include "data/master_list.h"
#include "match/rules/chase.h"
#include "support/sandbox.h"

namespace {

using test::Scenario;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Type = Condition::ConditionType;

// The sandbox member is constructed before the constructor body, so it is in place by the time
// LoadGameData runs, and it is destroyed only after the test body has finished.
struct ScenarioReader : testing::Test {
    ScenarioReader() { LoadGameData(); }

    test::Sandbox sandbox;
};

// Numbers and booleans may also arrive as strings: "3" gives 3 overs, "yes" counts as true and
// "false" as false.
TEST_F(ScenarioReader, LaysDownTheCardAndTheTerms) {
    const auto starred = Scenario(R"({"overs": "3", "setOvers": "yes", "allowTies": "false", "ballType": 1,
                                      "difficultyLevel": "Legend", "starsRequired": 4, "lose_allConditionsRequired": true})");
    const Match& match = *starred->match;
    EXPECT_EQ(match.tournamentName, "Subcontinent");
    EXPECT_EQ(match.chasingStats, match.GetInning()->chasingStats);
    // 5 + 20 + 3 runs from the three batting rows and 2 extras.
    EXPECT_EQ(match.chasingStats->CalculateTotalScore(), 30);
    EXPECT_EQ(match.chasingStats->Striker()->myCricketer->id, test::kWinstanley);
    // The 40 and the 6 are the value and secondaryValue of the ChaseTarget win condition.
    EXPECT_EQ(std::tuple(match.overs, match.chaseTarget, match.chaseTargetWickets), std::tuple(3, 40, 6));
    EXPECT_EQ(match.difficulty, Match::DifficultyMode::Legend);
    EXPECT_TRUE(match.isMatchStarted && match.oversUnchangeable && match.loseConditions->needToCompleteAll);
    EXPECT_FALSE(match.allowTies || match.winConditions->needToCompleteAll);
    EXPECT_EQ(starred->starsRequired, 4);
    // The first goal gives no secondaryValue, so it reads as 0.
    EXPECT_EQ(starred->goals.at(0)->secondaryValue, 0);
    EXPECT_EQ(starred->goals.at(2)->secondaryValue, test::kWinstanley);

    // A null in the patch removes the innings, and a match without a card has not started.
    const auto plain = Scenario(R"({"innings": null})")->match;
    EXPECT_EQ(plain->difficulty, Match::DifficultyMode::Amateur);
    EXPECT_FALSE(plain->isMatchStarted || plain->oversUnchangeable || plain->setDifficultyUnchangeable);
}

// Both sides have batted twice here, so BeatOtherTeamScore works from the innings: team 2 made 250
// + 120, team 4 made 180 before its current innings, which leaves 190. The 33 already on the
// current card are not taken off. When ChaseTarget follows, its 150 wins, and the OversUp after it
// changes nothing. With no condition on runs the target stays 0.
TEST_F(ScenarioReader, TheLastConditionOnRunsSetsTheTarget) {
    const std::string played = R"({"innings": [{"teamID": 2, "extras": 250}, {"teamID": 4, "extras": 180},
        {"teamID": 2, "extras": 120}, {"teamID": 4, "extras": 33, "notOut": [0, 1]}], "winConditions": )";
    const struct {
        const char* conditions;
        int target;
    } cases[] = {
        {R"([{"type": "ChaseTarget", "value": 150}, {"type": "BeatOtherTeamScore"}])", 190},
        {R"([{"type": "BeatOtherTeamScore"}, {"type": "ChaseTarget", "value": 150}, {"type": "OversUp"}])",
         150},
        {R"([{"type": "LastBalls", "value": 12}])", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scenario(played + c.conditions + "}")->match->chaseTarget, c.target) << c.conditions;
}

// The sound match comes first, so the error has to name the second one, and each message must
// carry the file, the series, the match id and the fault together. 2000000000 overs fit in a
// 32-bit int and are refused all the same. The last row puts its fault in the earlier of two
// innings, so checking only the current one would not do.
TEST_F(ScenarioReader, AFaultNamesTheSeriesTheMatchAndItself) {
    const struct {
        const char *changes, *fault;
    } cases[] = {
        {R"({"chasing": null})", "\"chasing\" is missing"},
        {R"({"defending": 999})", "unknown team 999"},
        {R"({"matchType": null})", "\"matchType\" is missing"},
        {R"({"difficultyLevel": "legend"})", "cannot be legend"},
        {R"({"overs": "many"})", "\"overs\""},
        {R"({"overs": 2000000000})", "\"overs\""},
        {R"({"overs": 0})", "\"overs\" must be 1 or more"},
        {R"({"overs": -2})", "\"overs\" must be 1 or more"},
        {R"({"starGoals": [{"value": 3}]})", "\"type\" is missing"},
        {R"({"winConditions": 7})", "is not a list"},
        {R"({"innings": []})", "\"innings\" is empty"},
        {R"({"innings": [{"battingStats": [[47, 1]]}]})", "short row"},
        {R"({"innings": [{"bowlers": [9000]}]})", "no player 9000"},
        {R"({"innings": [{"bowlers": [99999]}]})", "no player 99999"},
        {R"({"innings": [{"battingStats": [[99999, 1, 1, 0, 0]]}]})", "no player 99999"},
        {R"({"innings": [{"battingStats": [[47, 1, 1, 0, 0, 0, 99999]]}]})", "no player 99999"},
        {R"({"innings": [{"notOut": [0, 40]}]})", "not on the card"},
        {R"({"innings": [{"wicketsFallen": -1}, {"notOut": [0, 1]}]})", "wickets fallen"},
    };
    for (const auto& c : cases) {
        const auto text =
            test::SeriesText({test::ScenarioText("sound"), test::ScenarioText("faulty", c.changes)});
        EXPECT_THAT([&] { ReadSeries(text); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("series.json"), HasSubstr("Subcontinent"),
                                                   HasSubstr("faulty"), HasSubstr(c.fault))));
    }
    // Text that cannot be parsed, or whose top level is a list, yields no series or match name, so
    // only the file name is expected.
    for (const char* text : {"", "{\"name\": ", "[1]"})
        EXPECT_THAT(
            [&] {
                ReadSeries({"torn.json", text});
            },
            ThrowsMessage<DataError>(HasSubstr("torn.json")));
}

// The first row needs 40 - 30 = 10 runs from 5 * 6 = 30 balls, and 10 - 1 = 9 wickets remain. With
// ties off the wording asks for one run fewer. Pickering is already out on the card, so the fourth
// row leaves him out, and it says "or" because all its conditions must be met to lose. Without
// innings nothing has been scored or lost, hence 40 runs and 2 wickets.
TEST_F(ScenarioReader, TheTermsArePutIntoWords) {
    const struct {
        const char *changes, *objective, *limits;
    } cases[] = {
        {"{}", "10 runs from 30 balls", "9 wickets left"},
        {R"({"allowTies": false, "loseConditions": [{"type": "LastBalls", "value": 15}, {"type": "WicketsLost", "value": 2}]})",
         "9 runs from 15 balls", "1 wicket left"},
        {R"({"winConditions": [{"type": "OversUp", "value": 2}], "loseConditions": [{"type": "BatterOut", "value": 48}]})",
         "Survive 12 balls", "Oakden must stay in"},
        {R"({"lose_allConditionsRequired": true, "loseConditions": [{"type": "BatterOut", "value": 47},
             {"type": "BatterOut", "value": 48}, {"type": "BatterOut", "value": 49}]})",
         "10 runs from 30 balls", "Oakden or Winstanley must stay in"},
        {R"({"innings": null, "loseConditions": [{"type": "BowlerWickets", "secondaryValue": 23}, {"type": "WicketsLost", "value": 2}]})",
         "40 runs from 30 balls", "No wicket to Braddock, 2 wickets left"},
    };
    for (const auto& c : cases) {
        const auto match = Scenario(c.changes)->match;
        EXPECT_EQ(situation::Objective(*match), c.objective);
        EXPECT_EQ(situation::Limits(*match), c.limits);
    }
}

// A wicket off the single ball meets the win and the lose condition together, and the loss must
// take precedence. The dot ball meets only the win condition.
TEST_F(ScenarioReader, ARearguardIsLostToAWicketOffItsLastBall) {
    for (const bool isOut : {false, true}) {
        const auto match = Scenario(R"({"winConditions": [{"type": "LastBalls", "value": 1}],
                                        "loseConditions": [{"type": "WicketsLost", "value": 2}]})")
                               ->match;
        match->GetInning()->AddBallData(
            {.result = isOut ? BallData::BallResult::Wicket : BallData::BallResult::Dot});
        // The bool adds 1 or 0; with the one wicket already on the card, that makes the 2 of the
        // lose condition.
        match->chasingStats->wicketsFallen += isOut;
        const Verdict verdict = JudgeChase(*match);
        match->CompleteMatchOutcome(1, verdict.lostMatch, verdict.wonMatch, verdict.useOldSystem);
        EXPECT_EQ(match->outcome, isOut ? Match::MatchOutcome::Defending : Match::MatchOutcome::Chasing);
    }
}

// The base class is constructed first, so game data is loaded before these initialisers read the
// series.
struct ShippedScenarios : ScenarioReader {
    std::vector<AuthoredSeries> all{ReadSeries(TextAsset::Read("data/scenarios/ashes.json")),
                                    ReadSeries(TextAsset::Read("data/scenarios/subcontinent.json"))};
};

// The sets must match exactly: a kind that drops out of the shipped data fails the test, and so
// does one that newly appears there.
TEST_F(ShippedScenarios, UseEveryKindOfGoalAndCondition) {
    std::set<Type> goals, conditions;
    for (const AuthoredSeries& series : all) {
        EXPECT_GE(series.matches.size(), 8u);
        for (const auto& starred : series.matches) {
            for (const auto& goal : starred->goals) goals.insert(goal->type);
            for (const auto& set : {starred->match->winConditions, starred->match->loseConditions}) {
                for (const auto& condition : set->Get()) conditions.insert(condition->type);
            }
        }
    }
    EXPECT_EQ(goals, (std::set{Type::WicketsLost, Type::ChaseTarget, Type::BallsLeft, Type::PlayerScore,
                               Type::BallsTaken, Type::PlayerBalls}));
    EXPECT_EQ(conditions, (std::set{Type::WicketsLost, Type::OversUp, Type::BatterOut, Type::BowlerWickets,
                                    Type::ChaseTarget, Type::LastBalls, Type::BeatOtherTeamScore}));
}

TEST_F(ShippedScenarios, BeginUndecidedWithNobodyOnACardTwice) {
    const auto areDistinct = [](const auto& entries) {
        // Insert reports false for an id it already holds, which ends all_of at the first repeat.
        // An empty list passes.
        std::set<int> ids;
        return std::ranges::all_of(entries,
                                   [&](const auto& e) { return ids.insert(e->myCricketer->id).second; });
    };
    for (const AuthoredSeries& series : all) {
        for (const auto& starred : series.matches) {
            SCOPED_TRACE(starred->id);
            Match& match = *starred->match;
            OpenChase(match);
            EXPECT_FALSE(JudgeChase(match).isOver);
            // The next man in is found from the wickets that have fallen.
            EXPECT_EQ(std::ranges::max(match.chasingStats->notOut), match.chasingStats->wicketsFallen + 1);
            for (const auto& innings : match.innings)
                EXPECT_TRUE(areDistinct(innings->chasingStats->batters) &&
                            areDistinct(innings->defendingStats->bowlers));
        }
    }
}

}  // namespace
