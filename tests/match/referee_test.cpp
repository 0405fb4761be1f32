/*
 * Plays a chase in the running game, one delivery at a time, and checks the cards, the change of
 * overs, the waits for the player, and what is saved and booked at the end. Open enters the match
 * scene with the fixture's match, after which Score, LoseWicket and BowlWide bring about the
 * deliveries. Tests about resuming call EnterTournament first, because RestartAndResume takes the
 * match back from the saved tournament. Current match and tournament are shared static state, so
 * it matters which match is set before a scene loads.
 */
#include "career/campaign.h"
#include "competitions/sequence_matches_data.h"
#include "competitions/tournament_save_data.h"
#include "engine/scene/clock.h"
#include "match/chase_fixture.h"
#include "match/field/fielding/pick_closest_fielder.h"
#include "match/field_fixture.h"
#include "profile/player_data.h"
#include "profile/save_load.h"

namespace {

using testing::ElementsAre;

class Refereeing : public test::Field {
protected:
    /// Makes the match the one fixture of a saved tournament.
    void EnterTournament() {
        auto group = std::make_shared<Group>("Final", std::vector{match->chasing, match->defending}, 1, 2);
        // The group holds the fixture's own match object, so play in the scene changes the
        // tournament's match as well.
        group->matches = {match};
        auto save = std::make_shared<TournamentSaveData>();
        save->tournament = std::make_shared<TournamentPool>();
        save->hasSetData = true;
        save->tournament->name = "Cup";
        save->tournament->groups = {group};
        // The assignment inside the call makes this save the current tournament as well as one of
        // the player's stored ones.
        PlayerData::AddTournamentToSave(TournamentData::saveData = save);
        ASSERT_TRUE(SaveLoad::Save());
    }

    // Needs a tournament saved beforehand, since at(0) throws on an empty list. The match is
    // fetched again because the restarted game works on the loaded object, so a pointer taken
    // earlier would show the old state.
    void RestartAndResume() {
        player.Restart();
        test::FinishStartUp(player);
        TournamentData::saveData = PlayerData::currentTournaments.at(0);
        match = TournamentData::saveData->GetCurrentMatch();
        Open();
    }

    static BattingStats& Card() { return *Chase().chasingStats; }
};

TEST_F(Refereeing, KeepsBothCardsThroughAnOverInWhichWidesDoNotCount) {
    Open();
    Score({1, 2, 0, 4});
    LoseWicket();
    BowlWide();
    // Six deliveries are down but the wide does not count, so the over stands at five balls and
    // the bowler stays on.
    EXPECT_EQ(Chase().defendingStats->currentBowler, 0);
    Score({3});

    EXPECT_EQ(Balls(), "[1][2][.][4][W][wd][3]");
    EXPECT_THAT((std::array{Card().batters[0]->PrintStats(), Card().batters[1]->PrintStats(),
                            Card().batters[2]->PrintStats()}),
                ElementsAre("1 (1)", "6 (4)", "3 (1)"));
    // The striker comes first. Batter 2 hits the three, crossing puts batter 0 on strike, and the
    // change of ends brings batter 2 back.
    EXPECT_THAT(Card().notOut, ElementsAre(2, 0)) << "crossed for the three, and changed ends";
    EXPECT_EQ(Chase().balls[0]->batter, Card().batters[0]);
    // One wicket for 11 runs: 1 + 2 + 0 + 4 + 3 from the bat and one for the wide.
    EXPECT_EQ(Chase().defendingStats->bowlers[0]->PrintStats(), "1-11");
    EXPECT_EQ(Chase().defendingStats->bowlers[0]->ballsBowled, 6);
    EXPECT_NE(Chase().defendingStats->currentBowler, 0);
    EXPECT_NE(Referee().fielderCaptain->currentSetup, 0);
}

TEST_F(Refereeing, TakesOneResultPerDeliveryEvenWhileWaitingForThePlayer) {
    Open();
    Score({0, 0, 0, 0, 0, 4});
    // The four has already settled this delivery, so a wicket reported after it must leave no
    // mark.
    Referee().WicketFall(WicketType::Caught, nullptr);
    player.Wait(20);
    ASSERT_TRUE(Referee().IsWaitingForPlayer());
    Referee().BallFielded(1, 1);
    EXPECT_EQ(Balls(), "[.][.][.][.][.][4]");

    player.PressKey(engine::Key::R);
    EXPECT_TRUE(Referee().TakesReports());
}

TEST_F(Refereeing, WaitsForThePlayerAfterAFifty) {
    Open();
    // Set directly to 48 so that the next two runs reach exactly 50.
    Card().Striker()->SetScore(48);
    Score({2});
    player.Wait(20);
    EXPECT_TRUE(Referee().IsWaitingForPlayer());
    EXPECT_TRUE(player.Shows("Half-Century"));
    EXPECT_EQ(player.Bat(test::BattingStyle::Leave, 1).size(), 1u);
}

TEST_F(Refereeing, PausesWhenTheWindowLosesTheFocus) {
    Open();
    player.SetFocus(false);
    player.SetFocus(true);
    // Neither the returning focus nor this key may lift the pause, so time stays at scale 0 and no
    // ball is bowled.
    player.PressKey(engine::Key::R);
    player.Wait(10);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(Balls(), "");
}

TEST_F(Refereeing, GoesToTheMenuWithoutAMatch) {
    match = nullptr;
    Open();
    EXPECT_EQ(player.Scene(), "Menu");
}

TEST_F(Refereeing, SavesAWicketThatEndsAnOverWholeAndEndsThatOverOnce) {
    EnterTournament();
    Open();
    Score({0, 0, 0, 0, 0});
    LoseWicket();
    RestartAndResume();

    EXPECT_EQ(Card().batters[0]->ballsFaced, 6);
    EXPECT_EQ(Chase().defendingStats->bowlers[0]->ballsBowled, 6);
    // Batter 2 replaces batter 0 on strike, then the change of ends gives 1, 2. Ending the over a
    // second time on resuming would turn this into 2, 1.
    EXPECT_THAT(Card().notOut, ElementsAre(1, 2));
    const int bowler = Chase().defendingStats->currentBowler;
    BowlWide();
    Score({0});
    EXPECT_THAT(Card().notOut, ElementsAre(1, 2));
    EXPECT_EQ(Card().batters[1]->ballsFaced, 1);
    EXPECT_EQ(Chase().defendingStats->currentBowler, bowler);
}

TEST_F(Refereeing, ADecidedMatchEndsOnResumingWithAllItHadEarned) {
    EnterTournament();
    Open();
    Score({4});
    // Nine wickets are written straight to the card, so the next one is the tenth and decides the
    // match after only two balls.
    Card().wicketsFallen = 9;
    LoseWicket();
    RestartAndResume();
    player.WaitForScene("MatchEnd");

    EXPECT_EQ(match->GetInning()->balls.size(), 2u);
    EXPECT_EQ(match->outcome, Match::MatchOutcome::Defending);
    const XPEntries& ledger = PlayerData::xpa->xp;
    // The four runs are worth 5, and a tenth of that is cut to 0.
    EXPECT_THAT(test::Described(ledger), ElementsAre("Started match 2 0", "Fours 2 1",
                                                     "Highest batter score 10 0", "Scored runs 5 0"));
    // One shared match mark shows that entries from before and after the restart are counted as
    // the same match.
    for (const auto& entry : ledger) EXPECT_EQ(entry->matchUnique, ledger.back()->matchUnique);
}

TEST_F(Refereeing, ResumesAnOlderSaveThatOnlyCountedItsBalls) {
    OpenChase(*match);
    match->isMatchStarted = true;
    match->chasingStats->ballsBowled = 14;
    // With the innings gone, the count of 14 on the card is all that tells how far the chase had
    // come.
    match->innings.clear();
    Open();
    EXPECT_EQ(Chase().GetBallsBowled(), 14);
    EXPECT_THAT(test::Described(match->accumulatedXP), ElementsAre("Started match 2 0"));
}

TEST_F(Refereeing, StoresASeriesMatchInItsSeriesAndNotInTheTournament) {
    EnterTournament();
    match = test::MirrorMatch(2, 3, Match::DifficultyMode::Legend);
    // A target of 50 keeps the six from deciding the match, so there is a next delivery to wait
    // for.
    match->chaseTarget = 50;
    PlayerData::currentTournamentType = PlayerData::TournamentType::Sequence;
    SeqData::sequence = std::make_shared<SequenceMatchesData>();
    SeqData::sequence->SaveMatchProgress(match);
    Open();
    Score({6});
    AwaitDelivery();
    EXPECT_EQ(SeqData::sequence->currentMatchData->chasingStats->CalculateTotalScore(), 6);
    EXPECT_NE(TournamentData::saveData->GetCurrentMatch(), match);
}

TEST_F(Refereeing, PracticeLeavesACompetitionsMatchAloneAndNobodyIsOut) {
    EnterTournament();
    // The competition's match is the current one when practice loads, so practice has to put its
    // own in place rather than play on this one.
    MatchData::match = match;
    QN::Campaign::setTeams = true;
    engine::Scenes::Load("Practice");
    player.Wait(0.1f);
    LoseWicket();
    Score({6, 1});

    EXPECT_EQ(MatchData::match->tournamentName, "Practice Mode");
    EXPECT_EQ(Balls(), "[W][6][1]");
    EXPECT_EQ(Card().wicketsFallen, 0);
    EXPECT_EQ(TournamentData::saveData->GetCurrentMatch(), match);
    EXPECT_FALSE(match->isMatchStarted);
}

TEST_F(Refereeing, AFixtureRunsFromTheSimulatedInningsToItsBookedResult) {
    // The new match must be in place before EnterTournament, which puts whatever match holds into
    // the group. Five overs give the 30 balls awaited below.
    MatchData::match = match = test::MirrorMatch(1, 5, Match::DifficultyMode::Amateur);
    EnterTournament();
    engine::Scenes::Load("FirstInning");
    player.WaitForText("from 30 balls");
    EXPECT_TRUE(player.Shows("Need " + std::to_string(match->chaseTarget) + " runs"));
    player.Tap("continue");
    // The limit of 100 balls is well above the 30 of the innings, so the match ends before the
    // batting does.
    player.Bat(test::BattingStyle::Expert, 100);
    player.Wait(1);

    EXPECT_EQ(player.Scene(), "MatchEnd");
    EXPECT_TRUE(match->isMatchComplete);
    EXPECT_EQ(match->chasing->wins, 1);
    EXPECT_EQ(PlayerData::statistics->overallRuns, match->chasingStats->CalculateTotalScore());
}

TEST_F(Refereeing, TheDebugTieLevelsTheScores) {
    Open();
    Referee().Debug_TieMatch();
    player.WaitForScene("MatchEnd");
    EXPECT_EQ(match->outcome, Match::MatchOutcome::Tie);
}

}  // namespace
