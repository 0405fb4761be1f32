/*
 * Checks the rules that PlayerData and its parts keep: one entry for each name or id, achievements
 * that only rise, a ledger merged by reason, a level table that outlasts bad input, and codes that
 * pay once. The tests call these parts directly and then look at the static state, which is shared
 * by the whole program, so each test sets up a Sandbox or a Stage before touching it. Where
 * something is paid or used up, the profile is loaded again to show that the result reached the
 * file.
 */
#include "profile/player_data.h"

#include <gmock/gmock.h>

#include "data/download_teams_data.h"
#include "engine/base/strings.h"
#include "platform/local_games_service.h"
#include "profile/apply_credit_code.h"
#include "profile/save_load.h"
#include "profile/unlock_code_manager.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;

const AchievementInfo& Row(std::string_view id) {
    const auto& table = PlayerData::ach->achievements;
    // For an unknown id the index equals the table's size, so at() throws instead of reading past
    // the end.
    return *table.at(std::ranges::find(table, id, &AchievementInfo::GPGID) - table.begin());
}

std::shared_ptr<TournamentSaveData> Tournament(int id, std::string name) {
    auto save = std::make_shared<TournamentSaveData>();
    save->tournament = std::make_shared<TournamentPool>();
    save->tournament->ID = id;
    save->tournament->name = std::move(name);
    return save;
}

std::shared_ptr<SequenceMatchesData> Series(std::string id) {
    auto series = std::make_shared<SequenceMatchesData>();
    series->ID = std::move(id);
    return series;
}

TEST(PlayerData, KeepsOneTournamentOfEachName) {
    test::Sandbox sandbox;
    const auto cup = Tournament(1, "Cup"), bash = Tournament(2, "Bash");
    // The second "Cup" takes the place of the first, so it stands ahead of bash although it was
    // added last.
    for (const auto& save : {Tournament(1, "Cup"), bash, cup}) PlayerData::AddTournamentToSave(save);
    EXPECT_THAT(PlayerData::currentTournaments, ElementsAre(cup, bash));

    TournamentData::saveData = bash;
    PlayerData::DeleteTournament(9);
    // No tournament has id 9, so the current save is left alone.
    EXPECT_EQ(TournamentData::saveData, bash);
    PlayerData::DeleteTournament(*cup);
    // The current save was bash, yet deleting cup clears it: a deletion that finds its tournament
    // resets saveData, while bash itself stays in the list.
    EXPECT_EQ(TournamentData::saveData, nullptr);
    EXPECT_THAT(PlayerData::currentTournaments, ElementsAre(bash));
}

TEST(PlayerData, KeepsOneSeriesOfEachId) {
    test::Sandbox sandbox;
    const auto ashes = Series("Ashes");
    for (const auto& series : {Series("Ashes"), Series("Tour"), ashes})
        PlayerData::AddSequenceMatches(series);
    EXPECT_EQ(PlayerData::FindSequenceMatches("Ashes"), ashes);

    // The deletion compares along the list until it finds "Tour". The log lines it leaves also
    // show that the replaced "Ashes" kept the first place.
    PlayerData::DeleteSequenceMatches(*PlayerData::FindSequenceMatches("Tour"));
    EXPECT_THAT(PlayerData::currentSequenceMatches, ElementsAre(ashes));
    EXPECT_THAT(sandbox.log,
                ElementsAre(testing::StartsWith("ADDING SEQUENEC DATA:  Ashes with 0 matches"), testing::_,
                            "Check Ashes vs Tour", "Check Tour vs Tour", "DELETE Tour"));
}

TEST(Achievements, AStoredTableKeepsItsRowsAndGainsTheOthers) {
    test::Sandbox sandbox;
    PlayerData::ach->achievements.clear();
    // A stored row with an outdated name and no description; the load must keep its name and its
    // 50 % and not add a second row for the same id.
    PlayerData::ach->AddNew({"ach_Fifty", "Old name", "", 0.5});
    PlayerData::ach->hasCenturion = true;
    PlayerData::ach->teamsUsedInCWC = {1, 2, 3, 4, 5};
    PlayerData::statistics->overallRuns = 25'000;
    // The three entries share one trophy, which is enough because only their number counts.
    PlayerData::trophies.assign(3, std::make_shared<Trophy>());

    PlayerData::ach->LoadNewAchievementFormat();

    EXPECT_EQ(PlayerData::ach->achievements.size(), 29u);
    EXPECT_THAT(PlayerData::ach->ToString(),
                testing::StartsWith("\nOld name (50 %)\nCenturion (100 %)\nWorld Champions (0 %)"));
    // The added rows start from what the profile already shows: five of 14 teams, three of five
    // trophies, and enough runs for a full 1. In the text above, Centurion is complete because its
    // flag was set.
    EXPECT_FLOAT_EQ(Row("ach_Globetrotter").completion, 5 / 14.f);
    EXPECT_FLOAT_EQ(Row("ach_5Trophies").completion, 0.6f);
    EXPECT_EQ(Row("ach_Runmaker").completion, 1);

    PlayerData::SetupNewPlayerSave();
    EXPECT_EQ(PlayerData::ach->achievements.size(), 29u);
    // A new save also resets what the flags, teams and trophies had just earned.
    for (const auto& row : PlayerData::ach->achievements) EXPECT_EQ(row->completion, 0) << row->GPGID;
}

TEST(Achievements, CompletionOnlyRisesAndStopsAtOne) {
    test::Sandbox sandbox;
    // The steps build on one another. -3 is raised to 0, a false condition ignores the 100, 0.5 is
    // stored, 100 is capped at 1, and the later 0.25 no longer lowers it.
    const struct {
        bool condition;
        double reported, stored;
    } steps[] = {{true, -3, 0}, {false, 100, 0}, {true, 0.5, 0.5}, {true, 100, 1}, {true, 0.25, 1}};
    for (const auto& step : steps) {
        PlayerData::SetAchievement(step.condition, "ach_Fifty", step.reported);
        EXPECT_EQ(Row("ach_Fifty").completion, step.stored);
    }
}

TEST(Achievements, PayOnlyWhenSignedInAndTheRewardSurvivesAReload) {
    test::Sandbox sandbox;
    platform::Install<platform::GamesService, platform::LocalGamesService>().Authenticate({});
    // Gives the first Load a file to read, with no credits in it.
    SaveLoad::Save();
    for (const bool signedIn : {false, true}) {
        PlayerData::signedInToGoogle = signedIn;
        PlayerData::SetAchievement(true, "ach_Fifty", 100, [](bool) { PlayerData::credits += 50; });
        // The reward comes through a callback, so the clients are polled before the result is
        // looked at.
        platform::PollClients();
        // Loading replaces the credits in memory with those in the file, so the 50 remain only if
        // they were saved after being paid.
        SaveLoad::Load();
        EXPECT_EQ(PlayerData::credits, signedIn ? 50 : 0);
    }
}

TEST(Ledger, MergesAMatchByReasonAndPaysOnlyTheLast) {
    test::Sandbox sandbox;
    const auto award = [](int xp, const char* reason, int match, int credits) {
        return std::make_shared<XPAccumulate>(xp, reason, match, credits);
    };
    EXPECT_EQ(Xperience::GetLastMatchCR(), 0);
    PlayerData::xpa->AddToXP({award(10, "Fours", 7, 100)});
    // The two "Fours" merge into 4 XP and 2 CR, while "fours" stays apart because case counts. The
    // sum is 10 + 4 - 5 + 3 = 12 XP; the last match pays 2 + 0 + 5 = 7 CR, without the 100 of
    // match 7.
    PlayerData::xpa->AddToXP(Xperience::ConsolidateXP({award(2, "Fours", 8, 1), award(-5, "Ducks", 8, 0),
                                                       award(2, "Fours", 8, 1), award(3, "fours", 8, 5)}));

    std::vector<int> amounts;
    for (const auto& entry : PlayerData::xpa->xp) amounts.push_back(entry->amount);
    EXPECT_THAT(amounts, ElementsAre(10, 4, -5, 3));
    EXPECT_EQ(PlayerData::xpa->ToString(), "12 XP");
    EXPECT_EQ(Xperience::GetLastMatchCR(), 7);
}

TEST(LevelTable, GivesLevelsAndOutlastsAMalformedText) {
    test::Sandbox sandbox;
    LevelXP table;
    // A table that was never loaded gives level 0.
    EXPECT_EQ(table.GetLevelForXP(50), 0);
    // The heading is skipped, and spaces, carriage returns, blank lines and a third column do no
    // harm.
    EXPECT_TRUE(table.DownloadFromFile(engine::Split("level,xp\n1,0\n2, 100\r\n\r\n3,250,x\n4,500\n", '\n')));
    // The first row here is valid, but a text that fails further on must change nothing: the cases
    // below still use the earlier thresholds.
    EXPECT_FALSE(table.DownloadFromFile({"level,xp", "1,0", "2,lots"}));
    EXPECT_FALSE(table.DownloadFromFile({"<html>", "Not found"}));
    EXPECT_TRUE(table.loaded);

    // A level is the row's place counted from 0, not the number in its first column: 100 XP
    // reaches the row "2, 100" and gives level 1. Below the table the debt counts too, 100 + 5 =
    // 105, and in the last row nothing is missing.
    const struct {
        int xp, level, toNext;
    } cases[] = {{-5, 0, 105}, {99, 0, 1}, {100, 1, 150}, {499, 2, 1}, {500, 3, 0}, {10'000, 3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(table.GetLevelForXP(c.xp), c.level) << c.xp;
        EXPECT_EQ(table.GetXPToNextLevel(c.xp), c.toNext) << c.xp;
    }
}

TEST(Statistics, ShowOnlyTheLinesThatHaveSomethingToSay) {
    test::Sandbox sandbox;
    // The roster knows only cricketer 1, so the best score of cricketer 900 is shown under "#900".
    DownloadTeamsData::DownloadFromFile({"roster", "header\n1,Ann,Oak,,R,50,Rmed,50,1,India,1\n"});
    EXPECT_EQ(PlayerStats{}.ToString(), "");
    const PlayerStats stats{.overallRuns = 13'580,
                            .overallWickets = 11,
                            .overallFours = 3,
                            .centuries = 2,
                            .fifties = 4,
                            .highestScore = 87,
                            .highestScoreCricketer = 900,
                            .highestScoreBalls = 42,
                            .fastestFifty = 21,
                            .fastestFiftyCricketer = 1,
                            .overallBattingAverage = 1234.5f};
    // Sixes appear as 0 beside the fours, while the centuries, for which no fastest one is set
    // here, are left out. Only the average gets a thousands separator and two decimals.
    EXPECT_EQ(
        stats.ToString(),
        "Runs scored: 13580\nWickets lost: 11\nBatting Average: 1,234.50\nSixes: 0\nFours: 3\n"
        "Half-centuries: 4 with the fastest by Oak off 21 balls\nHighest individual score: #900 87 (42)\n");
}

// Mixed line ends, a blank line and one code listed twice; the first of the two counts, so it pays
// 75 and not 99.
const TextAsset kCodes{"codes", "1,ABCD-EFGH,75,0\r\n2,ABCD-EFGH,99,0\n\n3,OTHER,10,1\n"};

TEST(CreditCodes, PayOncePerProfile) {
    test::Sandbox sandbox;
    // Until codes are loaded, any code pays 0.
    EXPECT_EQ(UnlockCodeManager::UnlockCode("ABCD-EFGH"), 0);
    UnlockCodeManager::LoadCodesFromFile(kCodes);
    EXPECT_EQ(UnlockCodeManager::UnlockCode("ABCD EFGH"), 0);
    // Case, dashes and outer spaces do not matter, so this matches ABCD-EFGH. A space inside does,
    // which is why the try above paid nothing.
    EXPECT_EQ(UnlockCodeManager::UnlockCode(" ab-cdefGH "), 75);
    EXPECT_EQ(UnlockCodeManager::UnlockCode("ABCD-EFGH"), 0);

    // Nothing here saves by hand, so the used code can only be known after the restart if
    // unlocking stored it.
    sandbox.Restart();
    SaveLoad::Load();
    UnlockCodeManager::LoadCodesFromFile(kCodes);
    EXPECT_EQ(UnlockCodeManager::UnlockCode("ABCD-EFGH"), 0);
    EXPECT_EQ(UnlockCodeManager::UnlockCode("other"), 10);
}

TEST(CreditCodes, ThePanelPaysSavesAndShowsOneAnswer) {
    test::Stage stage;
    UnlockCodeManager::LoadCodesFromFile(kCodes);
    auto& panel = stage.Add().Add<ApplyCreditCode>();
    panel.codeField = stage.Add().Add<engine::TextField>();
    panel.rewardAmount = stage.Add().Add<engine::Text>();
    panel.invalidCode = stage.Add();
    panel.acceptedCode = stage.Add();
    // The first round pays, the second is refused because the code is used up. Exactly one of the
    // two answers is shown each time, so the other must be hidden again.
    for (const bool isFirstUse : {true, false}) {
        panel.codeField->text = "other";
        panel.Trigger();
        EXPECT_EQ(panel.acceptedCode->IsActive(), isFirstUse);
        EXPECT_EQ(panel.invalidCode->IsActive(), !isFirstUse);
        // The field is emptied after a refused code as well.
        EXPECT_EQ(panel.codeField->text, "");
    }
    // The refusal leaves the amount of the first round in place.
    EXPECT_EQ(panel.rewardAmount->text, "10 CR");
    SaveLoad::Load();
    // The panel has saved the payment itself, and only once.
    EXPECT_EQ(PlayerData::credits, 10);
}

}  // namespace
