/*
 * Lists save files in the browser and restores one over the current profile. The fixture puts
 * three files in the stage's folder before the browser is added; the tests then read the listing
 * from the stage's log, refusals from the texts gathered in told, and results from disk. Overwrite
 * takes an index in listing order, so 0 is the junk file and 1 the old profile, while the listing
 * itself numbers them from 1.
 */
#include <gmock/gmock.h>

#include "data/master_list.h"
#include "profile/browser/display_all_save_file_data.h"
#include "profile/browser/save_file_summary.h"
#include "profile/player_data.h"
#include "profile/profile_bytes.h"
#include "support/full_disk.h"
#include "support/stage.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

engine::SceneCatalog OnlyStart() {
    engine::SceneCatalog scenes;
    scenes.Add("Start", [](engine::Scene&) {});
    return scenes;
}

/// The folder holds, in this order, something else, an old profile and the current one.
class SaveBrowser : public testing::Test {
protected:
    SaveBrowser() {
        LoadGameData();
        // 2500 bytes are listed as "2 kb", so the size is cut down, not rounded up.
        test::Store({std::string(2500, 'x')}, stage.Folder() / "A.png");
        test::Store(test::FullProfile(), stage.Folder() / "B.kxvb");
        PlayerData::credits = 5;
        // The same id goes into both lists, so 777 has to turn up under both headings of the third
        // entry.
        PlayerData::purchasedTeams = PlayerData::tournamentsWon = {777};
        SaveLoad::Save();
        browser = stage.Add().Add<DisplayAllSaveFileData>();
        browser->onRestoreFailed.Subscribe(*browser, [this](std::string text) { told.push_back(text); });
    }

    test::Stage stage{OnlyStart()};
    engine::Ref<DisplayAllSaveFileData> browser;
    std::vector<std::string> told;
};

TEST_F(SaveBrowser, DescribesEveryFileWhateverItHolds) {
    stage.RunFrames(5);
    EXPECT_THAT(stage.log,
                ElementsAre(StartsWith("FILE #1 - \nFILE SIZE 2 kb - last saved "),
                            AllOf(StartsWith("FILE #2 - v13.0 - 9383CR, "),
                                  HasSubstr("\n\n----- Tri Series AUS vs ENG vs IND\nMY TEAM: Australia\n"),
                                  HasSubstr("\nUNLOCKCODES: \n\nOLDX-CODE-0001 WITH REWARD 75\n")),
                            AllOf(StartsWith("FILE #3 - v13.0 - 5CR, 0 XP\n"),
                                  HasSubstr("PURCHASED TEAMS: \n777\n\nTOURNAMENTS WON: \n\n777\n"))));
    EXPECT_EQ(PlayerData::credits, 5);
}

TEST_F(SaveBrowser, ADamagedSectionShowsItsErrorAndTheRestFollows) {
    auto messages = test::FullProfile();
    // Index 4 holds the tournaments and index 5 the statistics, which is why the statistics
    // heading comes straight after the error.
    messages[4] = "junk";
    test::Store(messages, stage.Folder() / "B.kxvb");
    EXPECT_THAT(SaveFileSummary::Of(stage.Folder() / "B.kxvb").footer,
                HasSubstr("\nERROR: The data is not a saved record\n\nSTATISTICS\nRuns scored: 1250"));
}

TEST_F(SaveBrowser, RestoresAfterBackingUp) {
    const std::string before = platform::ReadFile(SaveLoad::filePath());
    browser->Overwrite(1);
    stage.RunFrames();

    EXPECT_EQ(engine::Scenes::CurrentName(), "Start");
    // The copy must equal what was on disk before the restore.
    EXPECT_TRUE(test::Copies("BACKUP") == std::vector{before});
    // Reading the file again shows that the restore reached the disk: 9383 is the old profile's
    // balance, 5 the one saved by the fixture.
    SaveLoad::Load();
    EXPECT_EQ(PlayerData::credits, 9383);
}

TEST_F(SaveBrowser, AFailedRestoreSaysSoAndChangesNothing) {
    const std::string before = platform::ReadFile(SaveLoad::filePath());
    browser->Overwrite(0);
    {
        // There is room for exactly one more copy of the current file. The backup uses it up, so
        // the step that fails is writing the restored profile.
        test::FullDisk roomForTheBackupOnly(before.size());
        browser->Overwrite(1);
    }
    stage.RunFrames();

    EXPECT_THAT(told, ElementsAre(HasSubstr("not a readable profile"), HasSubstr("could not be saved")));
    EXPECT_NE(engine::Scenes::CurrentName(), "Start");
    EXPECT_EQ(PlayerData::credits, 5);
    EXPECT_TRUE(platform::ReadFile(SaveLoad::filePath()) == before);
}

}  // namespace
