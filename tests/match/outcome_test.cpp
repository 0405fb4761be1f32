/*
 * Puts a chase at a chosen score, ends it and checks the winner, the margin and the experience
 * earned. StandAt sets the state first, then Decide hands the verdict of JudgeChase to
 * CompleteMatchOutcome, which leaves the result in the fixture's match. The later tests cover the
 * opening of the chase, the range of targets, the quick simulation and the timing of adverts.
 */
#include "match/chase_fixture.h"
#include "match/rules/first_inning.h"
#include "profile/player_data.h"
#include "services/server_settings.h"

namespace {

using enum Match::DifficultyMode;
using enum Match::MatchOutcome;
using Type = Condition::ConditionType;
using test::Chase;
using testing::ElementsAre;

void Decide(Match& match) {
    const Verdict verdict = JudgeChase(match);
    EXPECT_TRUE(verdict.isOver);
    match.CompleteMatchOutcome(7, verdict.lostMatch, verdict.wonMatch, verdict.useOldSystem);
}

TEST_F(Chase, IsDecidedAlikeWithTheOrdinaryConditionsAndWithNone) {
    // The side batting first made 150, and the chase has 12 balls and ten wickets. A chasing win
    // counts wickets in hand, 10 - 3 = 7, and a defending win counts runs short, 150 - 149 = 1.
    // Level scores tie, or go to the chasing side when ties are off.
    const struct {
        int score, wickets, balls;
        bool allowTies;
        Match::MatchOutcome outcome;
        int margin;
    } cases[] = {
        {151, 3, 5, true, Chasing, 7},     {151, 3, 12, true, Chasing, 7},
        {150, 3, 12, true, Tie, 0},        {150, 3, 12, false, Chasing, 7},
        {150, 10, 11, true, Tie, 0},       {150, 10, 12, true, Tie, 0},
        {149, 10, 11, true, Defending, 1}, {149, 10, 11, false, Defending, 1},
        {100, 0, 12, true, Defending, 50},
    };
    for (const auto& c : cases) {
        for (const bool hasConditions : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.score << "/" << c.wickets << " off " << c.balls << ", ties "
                                            << c.allowTies << ", conditions " << hasConditions);
            NewChase();
            match->allowTies = c.allowTies;
            // Both pointers share one empty set, so the verdict has to come from the score,
            // wickets and balls alone.
            if (!hasConditions)
                match->winConditions = match->loseConditions = std::make_shared<ConditionSet>();
            StandAt(c.score, c.wickets, c.balls);
            Decide(*match);
            EXPECT_EQ(match->outcome, c.outcome);
            EXPECT_EQ(match->winBy, c.margin);
        }
    }
}

TEST_F(Chase, GoesOnWhileAnythingIsLeft) {
    StandAt(150, 9, 11);
    EXPECT_FALSE(JudgeChase(*match).isOver);
}

TEST_F(Chase, IsLostLevelWhenAScenariosOwnConditionFails) {
    match->loseConditions->Add({Type::LastBalls, 6, 0});
    // Scores are level with six balls and eight wickets left, so it is the added lose condition
    // that ends the match, and it outranks a tie.
    StandAt(150, 2, 6);
    Decide(*match);
    EXPECT_EQ(match->outcome, Defending);
}

TEST_F(Chase, EarnsXpByDifficulty) {
    NewChase(Professional);
    // The runs entry fits a factor of 1.25 on Professional, 87 x 1.25 = 108.75 cut to 108, and 1.4
    // on Legend, 150 x 1.4 = 210.
    StandAt(87, 10, 5);
    Decide(*match);
    EXPECT_THAT(test::Described(match->accumulatedXP), ElementsAre("Scored runs 108 10"));

    NewChase(Legend);
    StandAt(150, 1, 12);
    Decide(*match);
    EXPECT_THAT(test::Described(match->accumulatedXP), ElementsAre("Scored runs 210 21", "Tied match 40 4"));

    NewChase(Amateur);
    StandAt(151, 0, 1);
    Decide(*match);
    EXPECT_THAT(test::Described(match->accumulatedXP),
                ElementsAre("Scored runs 151 15", "Won match 25 2", "Won by 10 wickets 25 0"));
}

TEST_F(Chase, FollowsTheSimulatedInningsUnlessItIsAnAshesScenario) {
    EXPECT_EQ(match->innings.size(), 2u);
    EXPECT_EQ(match->GetInning()->teamBatting, match->chasing->team);

    match->tournamentName = "The Ashes 2005";
    match->innings.pop_back();
    OpenChase(*match);
    EXPECT_EQ(match->innings.size(), 1u);
}

TEST_F(Chase, TargetRangeFollowsSkillDifficultyAndOvers) {
    const struct {
        int batting, bowling, overs;
        Match::DifficultyMode difficulty;
        float draw;
        int score;
    } cases[] = {{80, 70, 20, Professional, 0, 142},
                 {80, 70, 20, Professional, 1, 285},
                 {90, 60, 5, Legend, 1, 179},
                 {80, 70, 50, Amateur, 0.1f, 193},
                 {80, 70, 2, Amateur, 0, 12}};
    for (const auto& c : cases) {
        // The defending side bats first, so its batting is set against the chasing side's bowling.
        // Equal values for every player make any team average equal the value in the table.
        for (const auto& player : match->defending->team->cricketers)
            player->bat_skillShotPower = player->bat_skillShotTiming = player->bat_skillComposure = c.batting;
        for (const auto& player : match->chasing->team->cricketers)
            player->bowl_Skill = player->bowl_Accuracy = c.bowling;
        match->overs = c.overs;
        match->difficulty = c.difficulty;
        // Cleared for each case so that a multiplier from the previous difficulty cannot carry
        // over.
        match->difficultyMultiplier = 0;
        EXPECT_EQ(FirstInning::GetTargetScore(*match, c.draw), c.score);
    }
}

TEST_F(Chase, QuickSimulationFavoursTheStrongerBattingAndBooksEveryResult) {
    // At one chance in five, 300 fixtures give 60 expected wins with a standard deviation near 7,
    // so the tolerance of 20 is almost three deviations.
    constexpr int kFixtures = 300;
    match->allowTies = false;
    // Taking 45 from one of three batting skills lowers their mean by 45 / 3 = 15.
    for (const auto& player : match->chasing->team->cricketers) player->bat_skillShotPower -= 45;
    for (int i = 0; i < kFixtures; ++i) {
        match->AutoplayMatch();
        ASSERT_GE(match->winBy, 1);
        ASSERT_THAT(match->chaseTarget, testing::AllOf(testing::Ge(8), testing::Le(26)));
    }
    // Fifteen points weaker leaves one chance in five.
    EXPECT_NEAR(match->chasing->wins, kFixtures / 5, 20);
    EXPECT_EQ(match->chasing->wins + match->defending->wins, kFixtures);
}

TEST_F(Chase, AdvertsFollowEverySecondOverFromTheFourthMatchOn) {
    ServerSettings::settings = ServerSettings::standardSettings;
    EXPECT_TRUE(IsAdvertDue(12, 4));
    EXPECT_FALSE(IsAdvertDue(18, 4));
    EXPECT_FALSE(IsAdvertDue(12, 3));
}

}  // namespace
