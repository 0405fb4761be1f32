/*
 * Checks the stored record of a match: who bats and bowls, how balls are counted, when conditions
 * are met, how a result is worded, and how records are preset and copied. The tests work on a
 * small innings between two invented sides and write scores and wickets straight into its
 * statistics. Tigers have ids 1 to 12 and chase, Lions have 21 to 32 and defend, so an id in a
 * check tells the side.
 */
#include <gmock/gmock.h>

#include "data/master_list.h"
#include "data/object_copier.h"
#include "match/rules/match.h"
#include "support/sandbox.h"

namespace {

using Outcome = Match::MatchOutcome;
using Result = BallData::BallResult;
using Type = Condition::ConditionType;

/// Twelve players numbered from `firstId`, each bowling better than the last. The third keeps wicket.
std::shared_ptr<TournamentTeam> Side(std::string name, int firstId) {
    auto team = std::make_shared<TeamInfo>(TeamInfo{.name = std::move(name), .keeperID = firstId + 2});
    for (int id = firstId; id < firstId + 12; ++id) {
        team->cricketers.push_back(
            std::make_shared<Cricketer>(Cricketer{.id = id, .bat_skillComposure = 75, .bowl_Skill = id}));
    }
    return std::make_shared<TournamentTeam>(team);
}

class MatchRecord : public testing::Test {
protected:
    test::Sandbox sandbox;
    std::shared_ptr<Match> match =
        std::make_shared<Match>("Cup", Side("Tigers", 1), Side("Lions", 21), 10, 0, 0, true, true, 1);
    // The references depend on one another and are set up in the order of declaration: match, then
    // chase, then the two cards. They stay valid if more innings are added, since the list holds
    // pointers.
    Inning& chase =
        *match->innings.emplace_back(std::make_shared<Inning>(match->chasing->team, match->defending->team));
    BattingStats& batting = *chase.chasingStats;
    BowlingStats& bowling = *chase.defendingStats;
};

TEST_F(MatchRecord, TheSquadBatsAndTheElevenBowlBestFirstWithoutTheKeeper) {
    std::vector<int> bowlers;
    for (const auto& bowler : bowling.bowlers) bowlers.push_back(bowler->myCricketer->id);
    // The first eleven Lions are 21 to 31. Without the keeper, 23, ten remain, sorted from the
    // highest skill down, while all twelve Tigers may bat.
    EXPECT_THAT(bowlers, testing::ElementsAre(31, 30, 29, 28, 27, 26, 25, 24, 22, 21));
    EXPECT_EQ(batting.batters.size(), 12u);
    EXPECT_FLOAT_EQ(batting.NonStriker()->confidence, 60);
}

TEST_F(MatchRecord, WidesAndNoBallsDoNotAdvanceTheOver) {
    const std::pair<Result, int> balls[] = {{Result::Runs, 1},   {Result::Dot, 0},  {Result::NoBall, 2},
                                            {Result::Bye, 4},    {Result::Dot, 0},  {Result::Dot, 0},
                                            {Result::Wicket, 0}, {Result::Wide, 1}, {Result::Runs, 2}};
    for (const auto& [result, runs] : balls) chase.AddBallData({.result = result, .runsScored = runs});
    // Nine balls are recorded and seven count, as the no-ball and the wide do not. The bar
    // therefore comes after the sixth counted ball, the wicket, and the overs read 1.1.
    EXPECT_EQ(chase.PrintBallData(), "(7) [1] [.] [2nb] [4] [.] [.] [W]  |  [wd] [2] ");
    EXPECT_EQ(BallData::ConvertOvers(chase.GetBallsBowled()), "1.1");
}

TEST_F(MatchRecord, ConditionsAreMetAtTheirThresholds) {
    // The first of the 13 is a wide, so 12 balls count, which is exactly two overs.
    for (int i = 0; i < 13; ++i) chase.AddBallData({.result = i == 0 ? Result::Wide : Result::Dot});
    // Together with the 5 extras below, this makes a total of 30, the value on which the two score
    // conditions turn.
    batting.batters[0]->SetScore(25);
    batting.extras = 5;
    // Sets the team's fallen wickets and those of bowler 30 to 2 in one step.
    batting.wicketsFallen = bowling.GetBowlerFromID(30)->wickets = 2;
    // Places here count from 0, while the rows fit a condition that counts batters from 1: 2 and 4
    // are at the crease and so not met. Batter 9 is met simply by not being among these two.
    batting.notOut = {3, 1};
    const struct {
        Condition met, unmet;
    } cases[] = {
        {{Type::WicketsLost, 2}, {Type::WicketsLost, 3}},
        {{Type::OversUp, 2}, {Type::OversUp, 3}},
        {{Type::LastBalls, 12}, {Type::LastBalls, 13}},
        {{Type::ChaseTarget, 30}, {Type::ChaseTarget, 31}},
        {{Type::BeatOtherTeamScore, 30}, {Type::BallsLeft, 0}},
        {{Type::BatterOut, 1}, {Type::BatterOut, 2}},
        {{Type::BatterOut, 9}, {Type::BatterOut, 4}},
        {{Type::BowlerWickets, 1, 30}, {Type::BowlerWickets, 2, 30}},
        {{Type::BowlerWickets, 0, 30}, {Type::BowlerWickets, -1, 99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto any = std::make_shared<ConditionSet>(false), all = std::make_shared<ConditionSet>(true);
        // An empty set that needs all its conditions is met, and an empty one that needs any is
        // not. The steps below add the conditions one by one, so each set changes its answer only
        // with its last one.
        EXPECT_TRUE(match->ConditionCheck(all) && !match->ConditionCheck(any));
        any->Add(c.unmet);
        all->Add(c.met);
        EXPECT_TRUE(match->ConditionCheck(all) && !match->ConditionCheck(any));
        any->Add(c.met);
        all->Add(c.unmet);
        EXPECT_TRUE(match->ConditionCheck(any) && !match->ConditionCheck(all));
    }
}

TEST_F(MatchRecord, TellsTheResultAndTheManOfTheMatch) {
    // Two batters share the top score of 12. The one higher in the order, id 2, must be chosen.
    batting.batters[1]->SetScore(12);
    batting.batters[2]->SetScore(12);
    // Wickets come before runs: bowler 31 has one wicket, while 30 and 29 have two each. Bowler 29
    // gave away 25 runs against 40 and is preferred.
    const int figures[][2] = {{1, 30}, {2, 40}, {2, 25}};
    for (int i = 0; i < 3; ++i) {
        bowling.bowlers[i]->wickets = figures[i][0];
        bowling.bowlers[i]->runs = figures[i][1];
    }
    match->chasingStats = chase.chasingStats;
    match->defendingStats = chase.defendingStats;
    match->winBy = 7;
    // Until the match is marked complete, both texts are empty even though the figures are there.
    EXPECT_EQ(match->ToStringPost() + match->ToStringOutcome(), "");
    match->isMatchComplete = true;

    const struct {
        Outcome outcome;
        const char *text, *word, *winner;
        int man;
        const char* performance;
    } cases[] = {
        {Outcome::Chasing, "Tig defeated Lio by 7 wkts", "beat", "Tigers", 2, "12 (0)"},
        {Outcome::Tie, "Tig tied with Lio", "tied", "Tigers", 2, "12 (0)"},
        {Outcome::Defending, "Tig lost to Lio by 7 runs", "lost", "Lions", 29, "2-25"},
    };
    for (const auto& c : cases) {
        // Each case works on its own copy, so the outcome set for one row cannot carry over to the
        // next.
        Match ended = *match;
        ended.outcome = c.outcome;
        EXPECT_EQ(ended.ToString(), c.text);
        EXPECT_EQ(ended.ToStringOutcome(), c.word);
        EXPECT_EQ(ended.GetWinner()->ToString(), c.winner);
        EXPECT_EQ(ended.GetManOfMatch()->id, c.man);
        EXPECT_EQ(ended.GetManOfMatchPerformance(), c.performance);
    }
}

TEST_F(MatchRecord, ASimulatedMatchMakesUpItsFiguresOnce) {
    match->outcome = Outcome::Defending;
    match->chaseTarget = 101;
    // No card has been attached to the match here, only an outcome and a target, so the figures
    // have to be made up. The first call settles them, and the ten calls below must repeat them.
    const std::string figures = match->GetManOfMatchPerformance();
    EXPECT_THAT(figures, testing::MatchesRegex("[3-6]/35"));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(match->GetManOfMatchPerformance(), figures);
    EXPECT_THAT(match->defending->team->cricketers, testing::Contains(match->GetManOfMatch()));
}

TEST_F(MatchRecord, AScoreOfTheOlderFormIsCarriedOver) {
    Batter batter;
    batter.score = 23;
    // Reading the score is what carries the plain number over, so this has to come before the
    // check of the stored text, where the number starts after 16 characters.
    EXPECT_EQ(batter.GetScore(), 23);
    EXPECT_EQ(batter.scoreVal.substr(16), "23");
}

TEST_F(MatchRecord, ScenarioDataReplacesTheTopOfBothCards) {
    // The ids below belong to neither of the two invented sides, so the game data is loaded before
    // they are used.
    LoadGameData();
    // The bowlers come first, because the batting card is given this list to take wicket takers
    // from.
    bowling.PresetData({101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111});
    batting.PresetData(1, 3, {2, 1}, {{201, 40, 30, 4, 1, 300, 301, 2}, {202, 7, 9, 0, 0}}, bowling.bowlers);

    EXPECT_EQ(bowling.bowlers.at(10)->myTeam, match->defending->team);
    // The total is 40 and 7 from the two named batters plus 3 more, which are the extras.
    EXPECT_EQ(batting.CalculateTotalScore(), 50);
    const Batter& named = *batting.GetBatterFromID(201);
    EXPECT_EQ(named.howOut, WicketType::LBW);
    EXPECT_EQ(named.wicketTaker->id, 300);
    EXPECT_EQ(named.secondaryWicketTaker->id, 301);
    // This wicket taker is not named in the data, so only a range can be checked: the first five
    // of the preset bowlers.
    EXPECT_THAT(batting.NonStriker()->wicketTaker->id, testing::AllOf(testing::Ge(101), testing::Le(105)));
}

TEST_F(MatchRecord, ADeepCopySharesWithinItselfAndNotWithItsSource) {
    chase.AddBallData({.batter = batting.Striker()});
    const auto copy = ObjectCopier::Clone(match);
    // Changing the source after the copy was made shows that the two share no score: the copy's
    // total must stay at 0.
    batting.Striker()->SetScore(50);

    const Inning& copied = *copy->GetInning();
    EXPECT_EQ(copied.chasingStats->CalculateTotalScore(), 0);
    // Compares pointers: the ball and the card must refer to one and the same batter inside the
    // copy, as they do in the source. A copy made field by field without tracking shared objects
    // would produce two.
    EXPECT_EQ(copied.balls.at(0)->batter, copied.chasingStats->Striker());
    EXPECT_EQ(copied.teamBatting, copy->chasing->team);
    EXPECT_NE(copied.teamBatting->cricketers[0], chase.teamBatting->cricketers[0]);
    EXPECT_EQ(copy->MOM, nullptr);
}

}  // namespace
