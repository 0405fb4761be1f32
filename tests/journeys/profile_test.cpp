/*
 * Works on the player's profile through codes, backups, a fresh start and achievements, and checks
 * the outcome on the screens, in the static PlayerData and in the saved file. PutInFolder supplies
 * prepared files, which the tests then reach through the save-files screen, where restore buttons
 * are numbered from 0 and the files from 1. Restarts follow payments to show that the new balance
 * was saved and is not paid out again.
 */
#include <algorithm>
#include <set>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "profile/player_data.h"
#include "profile/save_load.h"

namespace {

using testing::Contains;
using testing::Not;

struct Profile : test::Journey {
    // Copies a fixture under the name given and replaces a file already there, so the same profile
    // can serve as the current one or as a backup.
    void PutInFolder(const char* fixture, const char* name) {
        platform::ReplaceFile(player.Folder() / name, platform::ReadFile(test::Fixture(fixture)));
    }

    /// Presses on through whatever stands in the way, adverts included.
    void ContinueTo(const std::string& scene) {
        // The limit is 120 seconds of the player's clock, counted from the call. The scene is
        // checked again after the tap, so that no time is spent in the target scene before the
        // caller takes over.
        for (const double end = player.Seconds() + 120; player.Scene() != scene && player.Seconds() < end;) {
            player.TryTap("continue");
            if (player.Scene() != scene) player.Wait(0.1f);
        }
        player.WaitForScene(scene);
    }

    void OpenSaveFiles() {
        player.Tap({"settings", "save_files"});
        player.WaitForScene("SaveFiles");
    }

    /// What is kept from scene to scene.
    static std::multiset<std::string> LastingObjects() {
        // A multiset keeps duplicates, so a second copy of an object shows up as a difference
        // although its name is already there.
        std::multiset<std::string> names;
        for (const engine::Object* object : engine::Scenes::Top().Children()) names.insert(object->name);
        return names;
    }
};

TEST_F(Profile, ATypedCodePaysOnce) {
    player.Tap({"profile", "codes", "code"});
    player.Type("not a code");
    player.Tap("continue");
    EXPECT_TRUE(player.Shows("not valid"));

    player.Tap("code");
    player.Type("hattrick-hero");
    player.PressKey(engine::Key::Enter);
    player.WaitForText("Code accepted");
    EXPECT_FALSE(player.Shows("not valid"));
    EXPECT_EQ(PlayerData::credits, 150);

    player.Restart();
    player.Tap({"profile", "codes", "code"});
    // The spelling differs from the first only in capitals and hyphens. It is turned down after a
    // restart too, and the balance stays at 150.
    player.Type("HATT-RICK-HERO");
    player.Tap("continue");
    EXPECT_TRUE(player.Shows("not valid"));
    EXPECT_THAT(player.Texts(), Contains("150 CR"));
}

TEST_F(Profile, ARestoredBackupFillsEveryTabAndTheGameGoesOn) {
    PutInFolder("profile-v13.kxvb", "KXVBsavefile_BACKUP.kxvb");
    player.Tap("profile");
    player.WaitForText("NO STATISTICS RECORDED");
    // A tournament is begun so that the restore has something of the old profile to clear away,
    // and so that this profile can be recognised when it comes back at the end.
    player.Tap({"back", "tournaments", "World T2", "team_14", "continue"});
    player.WaitForScene("TOverview_Generic");
    player.Tap("back");
    if (player.Scene() != "Menu") player.Tap("back");
    OpenSaveFiles();
    // Taken before the restore, to show later that replacing the profile neither loses nor doubles
    // a lasting object.
    const auto lasting = LastingObjects();

    // Going back declines the restore, so the credits are still 0.
    player.Tap({"restore_1", "back"});
    EXPECT_EQ(PlayerData::credits, 0);
    player.Tap({"restore_1", "continue"});
    player.WaitForText("THANKS FOR UPDATING");
    player.Tap({"back", "profile"});
    player.WaitForText("Runs scored: 1250");
    EXPECT_TRUE(player.Shows("9483 CR"));
    EXPECT_TRUE(player.Shows("240 XP")) << "560 XP, and the next level begins at 800";
    player.Tap("trophies");
    EXPECT_TRUE(player.Shows("Tri Series"));
    player.Tap("championship");
    EXPECT_TRUE(player.Shows("Teams used in CWC: 2/14"));

    player.Wait(5);
    EXPECT_EQ(LastingObjects(), lasting);
    EXPECT_FALSE(TournamentData::saveData->tournament) << "the tournament of the profile that was replaced";
    player.Tap({"back", "free_credits", "continue"});
    player.WaitForText("THANKS FOR WATCHING");

    player.Restart();
    player.WaitForScene("Menu");
    // The backup's 9483 credits and 25 for the video make 9508.
    EXPECT_EQ(PlayerData::credits, 9508);
    OpenSaveFiles();
    // This brings back the profile that the first restore replaced, with its World T2 under way,
    // so a restore must keep what it displaces.
    player.Tap({"restore_2", "continue"});
    player.WaitForScene("Menu");
    ASSERT_EQ(PlayerData::currentTournaments.size(), 1u);
    EXPECT_EQ(PlayerData::currentTournaments[0]->tournament->name, "World T2");
}

TEST_F(Profile, AFileThatIsNoProfileIsListedButRefused) {
    PutInFolder("profile-v13.kxvb", "KXVBsavefile.kxvb");
    PutInFolder("career.json", "A note.txt");
    player.Tap("back");
    OpenSaveFiles();
    // The note takes a place in the list as well: it answers to restore_0, and the real profile is
    // shown as the second file.
    player.WaitForText("FILE #2 - v13.0 - 9483CR");
    const std::string before = platform::ReadFile(SaveLoad::filePath());

    player.Tap({"restore_0", "continue"});
    player.WaitForText("not a readable profile");
    player.Tap("continue");
    EXPECT_EQ(player.Scene(), "SaveFiles");
    EXPECT_EQ(PlayerData::credits, 9483);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of both files, as
    // EXPECT_EQ would.
    EXPECT_TRUE(platform::ReadFile(SaveLoad::filePath()) == before);
}

TEST_F(Profile, StartingAfreshAsksFirstAndCanBeUndone) {
    PutInFolder("profile-v13.kxvb", "KXVBsavefile.kxvb");
    player.Tap("back");
    OpenSaveFiles();
    player.Tap({"start_afresh", "back"});
    EXPECT_EQ(PlayerData::credits, 9483);

    player.Tap({"start_afresh", "continue"});
    // The new, empty profile now heads the list and the old one has moved down, which is why
    // restore_1 brings back the 9483 credits below.
    player.WaitForText("FILE #1 - v13.0 - 0CR, 0 XP");
    player.Tap({"back", "back", "profile"});
    player.WaitForText("80 XP");

    player.Tap("back");
    OpenSaveFiles();
    player.Tap({"restore_1", "continue"});
    player.WaitForScene("Menu");
    EXPECT_EQ(PlayerData::credits, 9483);
}

TEST_F(Profile, AnAchievementEarnedInPlayIsPaidOnceAndListed) {
    // Serves both matches, since ContinueTo presses on from the tournament's set-up as well as
    // from the previous result.
    const auto finishAMatch = [&] {
        ContinueTo("Match");
        player.Bat(test::BattingStyle::Leave, 200);
        player.WaitForScene("MatchEnd");
        // A match that paid nothing has no counting to finish, and nothing to congratulate.
        if (Xperience::GetLastMatchCR() > 0) return player.WaitForText("Congratulations!");
        player.WaitForText(std::to_string(PlayerData::credits) + " CR");
        player.Wait(2);
        EXPECT_FALSE(player.Shows("Congratulations!"));
    };
    player.Tap({"tournaments", "Cricket World Championship 2015", "team_14"});
    finishAMatch();
    EXPECT_THAT(player.Texts(), Contains("25 XP  /  25 CR"));
    const int firstPay = Xperience::GetLastMatchCR();
    // The player began with 0 credits, so the whole balance must equal the pay reported for this
    // match.
    EXPECT_EQ(PlayerData::credits, firstPay);
    EXPECT_THAT(player.Texts(), Contains(PlayerData::xpa->ToString()));
    EXPECT_THAT(player.Texts(), Contains("+" + std::to_string(firstPay) + " CR")) << "the video's offer";

    finishAMatch();
    EXPECT_THAT(player.Texts(), Not(Contains("Achievements")));
    // Just the second match's pay may be added; an achievement paid again on top would push the
    // balance above this sum.
    EXPECT_EQ(PlayerData::credits, firstPay + Xperience::GetLastMatchCR());
    EXPECT_EQ(player.CanTap("double_credits"), Xperience::GetLastMatchCR() > 0)
        << "no video to double nothing";

    player.Restart();
    player.Wait(2);
    if (player.Scene() == "Start") player.Tap("back");
    player.Tap({"profile", "achievements"});
    EXPECT_TRUE(player.Shows("1 / 29 EARNED"));
    const engine::Object* row = engine::Scenes::Root().Find("ACH_On the World Stage");
    ASSERT_TRUE(row);
    const auto& rows = row->Parent()->Children();
    // Looks for the first active achievement row among the siblings, passing over hidden rows and
    // children of other kinds.
    const auto first = std::ranges::find_if(rows, [](const engine::Object* child) {
        return child->IsActiveSelf() && child->name.starts_with("ACH_");
    });
    EXPECT_EQ(*first, row) << "the earned one leads the list";
    EXPECT_EQ(row->GetAllInChildren<engine::Text>().back()->text, "100%");
}

}  // namespace
