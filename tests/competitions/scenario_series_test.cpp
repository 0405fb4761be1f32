/*
 * Runs the series screen against a saved profile, from opening a text through playing matches to
 * stars, credits and trophies. Open loads a text and sets SeqData::sequence, StartMatch puts a
 * match into MatchData::match, and the write-back component stores the result and clears that
 * match again. The screen's next LoadData then works on the stored result. This state is static
 * and shared with the profile, so the tests read it back through Saved, which reloads the file.
 * SeriesRefresh adds a content server and a clock to test downloaded replacements of the text.
 */
#include <gmock/gmock.h>

#include "competitions/save_match_data_to_tournament.h"
#include "competitions/scenario_text.h"
#include "competitions/scenarios/sequence_starred_matches_data.h"
#include "data/master_list.h"
#include "platform/local_games_service.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/online.h"

namespace {

using test::Scenario;
using test::ScenarioText;
using test::SeriesText;
using testing::ElementsAre;
using Outcome = Match::MatchOutcome;
using Type = Condition::ConditionType;

// The tournament id expected on the trophy for a series named Subcontinent; it has to agree with
// the loaded game data.
constexpr int kSubcontinentLeague = 13;

/// A series screen with no look to it.
struct Series : testing::Test {
    // Game data and an empty profile come first, then the widgets are wired by hand. The first
    // frames run only once the list, its template and the completion banner are set, since the
    // components would otherwise start with empty references.
    Series() {
        LoadGameData();
        SaveLoad::FreshNewSave();
        engine::Object& row = stage.Add();
        engine::Object& pattern = row.AddChild("node");
        auto& node = pattern.Add<UI_Subcontinent_MatchCircle>();
        for (auto* text : {&node.title, &node.subtitle, &node.needStars})
            *text = pattern.AddChild("").Add<engine::Text>();
        for (auto* image : {&node.teamSprite, &node.otherTeamSprite, &node.padlock})
            *image = pattern.AddChild("").Add<engine::Image>();
        node.matchDetails = stage.Make<UI_StarredMatchDetails>();
        // The pattern serves only as the template for the list's nodes, so it stays inactive
        // itself.
        pattern.SetActive(false);
        screen.uiList = row.Add<UI_Subcontinent_MatchList>();
        screen.uiList->nodeTemplate = node;
        screen.allComplete = stage.Add();
        screen.allComplete->SetActive(false);
        stage.RunFrames();
    }

    // Stands for entering the screen with this text; calling it again with another text acts like
    // an update of the data.
    void Open(const TextAsset& text) {
        screen.dataFile = text;
        screen.LoadData();
    }
    void OpenTwoMatches() {
        Open(SeriesText({ScenarioText("one"), ScenarioText("two", R"({"starsRequired": 2})")}));
    }

    /// Plays a match to its result screen: the striker adds `runs` and `wickets` more fall.
    void Finish(int index, Outcome outcome, int runs, int wickets) {
        // The outcome is set by hand below and not judged from the card, so a test can pair any
        // outcome with any score. With 10 runs and no wicket the card reads 40 for 1 with
        // Winstanley on 30, which meets all three star goals.
        SeqData::sequence->StartMatch(index);
        BattingStats& card = *MatchData::match->GetInning()->chasingStats;
        card.Striker()->SetScore(card.Striker()->GetScore() + runs);
        card.wicketsFallen += wickets;
        MatchData::match->outcome = outcome;
        stage.Make<SaveMatchDataToTournament>().Trigger();
    }

    void SignIn() {
        platform::Install<platform::GamesService, platform::LocalGamesService>().Authenticate([](bool) {});
        stage.RunFrames(2);
        PlayerData::signedInToGoogle = true;
    }

    /// As the profile's file has it.
    static SequenceMatchesData& Saved() {
        // Loading first means that a change held only in memory does not show. It also replaces
        // the profile's objects, so a test that plays on afterwards calls LoadData again.
        SaveLoad::Load();
        return *PlayerData::currentSequenceMatches.at(0);
    }

    // Declared before screen, whose initialiser uses it.
    test::Online stage;
    SequenceStarredMatchesData& screen = stage.Make<SequenceStarredMatchesData>();
};

TEST_F(Series, AGoalIsMetAtItsThresholdAndMissedJustPastIt) {
    const auto match = Scenario()->match;
    // Eight balls count and the wide does not, so 30 - 8 = 22 remain. The balls in the batting
    // rows play no part in this.
    for (int i = 0; i < 8; ++i) match->GetInning()->AddBallData({});
    match->GetInning()->AddBallData({.result = BallData::BallResult::Wide});
    const struct {
        Type type;
        int met, missed;
        const char* text;
    } cases[] = {
        {Type::WicketsLost, 1, 0, "With 9 wickets in hand"},
        {Type::ChaseTarget, 30, 31, "Chase 30 runs"},
        {Type::BallsLeft, 22, 23, "With 22 balls remaining"},
        {Type::BallsTaken, 8, 7, "Using 8 balls or less"},
        {Type::PlayerScore, 20, 21, "With Winstanley scoring 20 runs"},
        {Type::PlayerBalls, 15, 14, "With Winstanley using less than 15 balls"},
    };
    // Runs and balls left must reach the value, while wickets and balls used must not exceed it.
    // The player id goes to each goal, though only the two player kinds name him in their text.
    for (const auto& c : cases) {
        StarGoal met{c.type, c.met, test::kWinstanley}, missed{c.type, c.missed, test::kWinstanley};
        EXPECT_TRUE(met.CheckGoalComplete(met.Measure(*match).value())) << c.text;
        EXPECT_FALSE(missed.CheckGoalComplete(missed.Measure(*match).value())) << c.text;
        EXPECT_EQ(met.StarString(), c.text);
    }
    // A kind outside the table stays unmet even with a measure of 0.
    EXPECT_FALSE(StarGoal{Type::BowlerWickets}.CheckGoalComplete(0));
}

// Braddock has no batting row and 9000 is no player. Treating a missing batter as 0 balls would
// wrongly meet the limit of 99.
TEST_F(Series, APlayerGoalThatNamesNoBatterOfTheCardIsNotMet) {
    Open(SeriesText(
        {ScenarioText("one", R"({"starGoals": [{"type": "PlayerBalls", "value": 99, "secondaryValue": 23},
                                                           {"type": "PlayerScore", "secondaryValue": 9000}]})")}));
    Finish(0, Outcome::Chasing, 10, 0);
    EXPECT_EQ(Saved().starsEarned, 0);
}

// Goals are kept across wins. Four wickets down in the first win miss the wickets goal, giving 2
// stars; the last win scores nothing but stays at one wicket, which adds the third.
TEST_F(Series, OnlyAWinEarnsStarsAndTheGoalsOfSeveralWinsAddUp) {
    OpenTwoMatches();
    const struct {
        Outcome outcome;
        int runs, wickets, stars;
    } attempts[] = {{Outcome::Defending, 10, 0, 0},
                    {Outcome::Tie, 10, 0, 0},
                    {Outcome::Chasing, 10, 3, 2},
                    {Outcome::Chasing, 0, 3, 2},
                    {Outcome::Chasing, 0, 0, 3}};
    for (const auto& attempt : attempts) {
        Finish(0, attempt.outcome, attempt.runs, attempt.wickets);
        EXPECT_EQ(MatchData::match, nullptr);
        EXPECT_EQ(Saved().starsEarned, attempt.stars);
        EXPECT_TRUE(Saved().currentMatchData->isMatchComplete);
        // The first load takes the finished match off the series. Saved then reloads the profile,
        // so the second load prepares the screen for the next attempt.
        screen.LoadData();
        EXPECT_EQ(Saved().currentMatchData, nullptr);
        screen.LoadData();
    }
    // StartMatch has to play a copy; otherwise the runs added by Finish would remain in the series
    // and change each later attempt.
    EXPECT_EQ(Saved().matches[0]->match->chasingStats->CalculateTotalScore(), 30)
        << "the template was played";
}

// Only the entries filed under 2 are paid, 3 + 4 = 7, and the 100 under 1 are left alone. The
// second round must not pay the 7 again.
TEST_F(Series, AResultPaysItsOwnCreditsOnce) {
    OpenTwoMatches();
    for (const auto& [match, credits] : {std::pair(1, 100), {2, 3}, {2, 4}})
        PlayerData::xpa->xp.push_back(std::make_shared<XPAccumulate>(1, "Runs", match, credits));
    auto& writeBack = stage.Make<SaveMatchDataToTournament>();
    for (int time = 0; time < 2; ++time) {
        SeqData::sequence->StartMatch(0);
        writeBack.Trigger();
    }
    SaveLoad::Load();
    EXPECT_EQ(PlayerData::credits, 7);
}

TEST_F(Series, OnlyANewerVersionReplacesAMatchAndItsProgress) {
    const auto version = [](const char* id, int number) {
        // Doubled braces are literal ones to fmt, so the patch reads {"version": 2}.
        return ScenarioText(id, fmt::format("{{\"version\": {}}}", number));
    };
    Open(SeriesText({version("same", 2), version("older", 2), version("gone", 2), version("newer", 2)}));
    for (const auto& match : SeqData::sequence->matches) {
        match->goals[0]->isComplete = true;
        match->CountStarsGoals();
    }
    // Puts the match that is about to be replaced in progress, so that the update has to drop it.
    SeqData::sequence->StartMatch(3);

    Open(SeriesText({version("added", 1), version("newer", 3), version("older", 1), version("same", 2)}));
    const SequenceMatchesData& saved = Saved();
    std::vector<std::string> progress;
    for (const auto& match : saved.matches)
        progress.push_back(fmt::format("{} {}", match->id, match->CountStarsGoals()));
    // Saved matches keep their order, even one the new text no longer lists, and new ones go to
    // the end. Only "newer" rises from 2 to 3, so it alone loses its star and 3 of the 4 remain.
    EXPECT_THAT(progress, ElementsAre("same 1", "older 1", "gone 1", "newer 0", "added 0"));
    EXPECT_EQ(saved.starsEarned, 3);
    EXPECT_EQ(saved.currentMatchData, nullptr);
}

// Starting the same match again resumes it, with the 7 extras intact. Starting the other begins
// from its own card, with 9 overs and 2 extras.
TEST_F(Series, StartingAnotherMatchNeverCarriesTheOneInProgressOver) {
    Open(SeriesText({ScenarioText("one"), ScenarioText("two", R"({"overs": 9})")}));
    SequenceMatchesData& series = *SeqData::sequence;
    series.StartMatch(0);
    MatchData::match->chasingStats->extras = 7;
    series.StartMatch(0);
    EXPECT_EQ(MatchData::match->chasingStats->extras, 7);
    series.StartMatch(1);
    EXPECT_EQ(std::pair(MatchData::match->overs, MatchData::match->chasingStats->extras), std::pair(9, 2));
}

TEST_F(Series, APadlockedMatchCannotBeStarted) {
    OpenTwoMatches();
    const auto locked = screen.uiList->nodes.at(1);
    EXPECT_EQ(locked->needStars->text, "Need\n2 more");
    locked->StartMatch();
    EXPECT_EQ(MatchData::match, nullptr);
}

// The first match is valid and has a higher version, so applying it before the second fails would
// wipe its 3 stars. The text must be taken whole or not at all. Saving before the check writes out
// any damage done in memory.
TEST_F(Series, BadDataIsLoggedAndLeavesTheSavedProgress) {
    OpenTwoMatches();
    Finish(0, Outcome::Chasing, 10, 0);
    Open(SeriesText({ScenarioText("one", R"({"version": 2})"), ScenarioText("two", R"({"chasing": 999})")}));
    EXPECT_TRUE(stage.Logged(R"(series "Subcontinent", match 2 "two")"));
    SaveLoad::Save();
    EXPECT_EQ(Saved().matches.at(0)->bestStar, 3);
}

// The three results bring the series to 3, 5 and 6 stars, and credits to 50, 150 and 350. The
// banner and the trophy come with the second win although a star is still missing, and the third
// win adds no further trophy. The trophy put in beforehand belongs to another tournament and must
// not count as this one.
TEST_F(Series, CompletingItAwardsItsOwnTrophyOnceAndPaysEachAchievementOnce) {
    SignIn();
    PlayerData::trophies.push_back(
        std::make_shared<Trophy>(Trophy{.tournamentID = 1, .teamID = test::kEngland}));
    const auto creditsAfter = [&](int index, int wickets) {
        Finish(index, Outcome::Chasing, 10, wickets);
        screen.LoadData();
        screen.UpdateUI();
        stage.RunFrames(2);
        return PlayerData::credits;
    };
    OpenTwoMatches();
    EXPECT_EQ(creditsAfter(0, 0), 50);
    EXPECT_FALSE(screen.allComplete->IsActive());
    EXPECT_EQ(creditsAfter(1, 1), 50 + 100);
    EXPECT_TRUE(screen.allComplete->IsActive());
    EXPECT_EQ(creditsAfter(1, 0), 50 + 100 + 200);

    SaveLoad::Load();
    ASSERT_EQ(PlayerData::trophies.size(), 2u);
    const Trophy& won = *PlayerData::trophies[1];
    EXPECT_EQ(std::pair(won.tournamentID, won.teamID), std::pair(kSubcontinentLeague, test::kEngland));
    EXPECT_EQ(Trophy::ToSeconds(won.dateWon), stage.now);
}

TEST_F(Series, OneMatchOrNoLeagueOfItsNameMakesNoTrophy) {
    for (const auto& text : {SeriesText({ScenarioText("one")}),
                             SeriesText({ScenarioText("one"), ScenarioText("two")}, "Unheard of")}) {
        Open(text);
        // Five is more than the match's three goals, and the total comes out as 3.
        SeqData::sequence->matches.back()->SetStar(5);
        screen.LoadData();
        EXPECT_EQ(SeqData::sequence->starsEarned, 3);
        EXPECT_THAT(PlayerData::trophies, testing::IsEmpty());
    }
}

struct SeriesRefresh : Series {
    static constexpr char kText[] = "/temp/scenarios/AshesScenarios.txt";
    static constexpr char kVersion[] = "/temp/scenarios/AshesScenarios_version.txt";

    SeriesRefresh() { Open(SeriesText({ScenarioText("built in")})); }

    // Each text holds one match with its own id, which is appended to the saved ones, so the last
    // id tells which text was taken last.
    void Publish(const char* version, const char* matchId) {
        stage.server.Serve(kVersion, version);
        stage.server.Serve(kText, SeriesText({ScenarioText(matchId)}).text);
    }

    /// The id of the series' last match afterwards.
    std::string Refresh(int minutesLater) {
        stage.now += minutesLater * 60;
        screen.Run(screen.GetTextFromWWW());
        // One round for the version file and one for the text it may lead to.
        for (int download = 0; download < 2; ++download) stage.Settle();
        return Saved().matches.back()->id;
    }
};

// The line break after the version is tolerated. Exactly ten minutes after the first download is
// still too early and eleven is enough; the refused try in between does not restart the wait. An
// unchanged version is not taken however late it is.
TEST_F(SeriesRefresh, TakesOnlyANewerVersionAndAtMostEveryTenMinutes) {
    Publish("1\n", "first");
    EXPECT_EQ(Refresh(0), "first");
    Publish("2", "second");
    EXPECT_EQ(Refresh(10), "first");
    EXPECT_EQ(Refresh(1), "second");
    Publish("2", "third");
    EXPECT_EQ(Refresh(11), "second");
}

// A version that is no number and an error status with a readable body both leave the text alone.
// Neither starts the ten-minute wait, so the last try succeeds with no time passed.
TEST_F(SeriesRefresh, AFailedDownloadKeepsTheBuiltInTextAndIsTriedAgain) {
    Publish("soon", "online");
    EXPECT_EQ(Refresh(0), "built in");
    stage.server.Serve(kVersion, "1");
    stage.Break(kText, test::ContentServer::Fault::ErrorStatus,
                SeriesText({ScenarioText("error page")}).text);
    EXPECT_EQ(Refresh(0), "built in");
    Publish("1", "online");
    EXPECT_EQ(Refresh(0), "online");
}

}  // namespace
