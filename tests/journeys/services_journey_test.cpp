/*
 * Covers what surrounds the play: adverts, news, leaderboards, downloaded settings, promotions and
 * the loading of the profile at start-up. Tests that need downloads set up a ContentServer, write
 * its address into a settings file through Deployed and start a Driver with those flags, so the
 * replies have to be arranged before the Driver starts. Whatever depends on a download is awaited
 * with StepUntil, which takes one function that advances the game and one that says when to stop.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/adverts/watch_cross_promo.h"
#include "support/content_server.h"

namespace {

using test::Driver;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Flags that overlay the deployment settings with `json`.
struct Deployed {
    // The settings file lies in this object's own folder, so the object has to outlive the Driver
    // that uses its flags. The tests declare it first, which means it is destroyed last.
    explicit Deployed(const std::string& json) {
        flags.settingsFile = folder.Path() / "settings.json";
        platform::ReplaceFile(flags.settingsFile, json);
    }

    test::TemporaryFolder folder;
    app::Flags flags;
};

TEST(AdvertJourney, AWatchedVideoPaysAndOneClosedEarlyDoesNot) {
    Driver game;
    game.Tap("free_credits");
    // Four seconds in, the video is still running: continue is not offered yet, and back closes it
    // early.
    game.Wait(4);
    EXPECT_FALSE(game.CanTap("continue"));
    game.Tap("back");
    // The further wait would reveal a reward that merely came late.
    game.Wait(6);
    EXPECT_FALSE(game.Shows("THANKS FOR WATCHING"));
    EXPECT_EQ(PlayerData::credits, 0);

    game.Tap({"free_credits", "continue"});
    game.WaitForText("THANKS FOR WATCHING");
    game.Tap("continue");
    EXPECT_EQ(game.Scene(), "Menu");
    game.Restart();
    game.WaitForScene("Menu");
    // Of the two videos just the one watched to the end has paid, and its 25 credits have
    // outlasted the restart.
    EXPECT_EQ(PlayerData::credits, 25);
    EXPECT_THAT(game.Exceptions(), IsEmpty());
}

TEST(AdvertJourney, TheMenusVideoOfferWakesUpWhenTheSettingsDownloadStartsTheAdverts) {
    test::ContentServer server;
    // The reply is held back until Release, so the menu can be examined before the settings
    // arrive.
    server.Hold("/temp/set.txt", "version,3\ncdl,2\n");
    // The raw string ends just after the opening quote of the host's value; the ordinary string
    // closes that quote and both braces.
    const Deployed deployed(R"({"content": {"host": ")" + server.Url() + "\"}}");
    Driver game(deployed.flags);
    game.WaitForButton("news");
    EXPECT_FALSE(game.CanTap("free_credits")) << "no advert service yet";

    server.Release();
    test::StepUntil([&] { game.RunFrame(); }, [&] { return game.CanTap("free_credits"); });
    game.Tap("free_credits");
    game.WaitForText("ADVERTISEMENT");
    EXPECT_THAT(game.Exceptions(), IsEmpty());
}

TEST(ServicesJourney, ANewPlayerIsSignedInAndReadsNewsAndBoardsOffline) {
    Driver game;
    game.WaitForText("UP-TO-DATE");
    EXPECT_TRUE(PlayerData::signedInToGoogle);
    EXPECT_TRUE(PlayerData::level->loaded);

    game.Tap("news");
    game.WaitForText("Welcome to Run Chase");
    game.Tap("continue");
    game.WaitForText("From the coach");

    game.Tap({"back", "leaderboards", "NPL 2022"});
    game.WaitForText("NO SCORES TODAY");
    EXPECT_FALSE(game.CanTap("sign_in"));
    game.Tap({"history", "back", "achievements"});
    game.WaitForText("Halfway Milestone");
    game.Tap({"back", "continue"});
    game.WaitForText("Matches played");
    game.Tap({"back", "back"});
    game.WaitForScene("Menu");
    // Searches the whole log and not just the exceptions, so an error that was merely logged fails
    // the test too.
    EXPECT_THAT(game.log, testing::Not(testing::Contains(testing::ContainsRegex("Exception|FAIL|Error"))));
}

TEST(ServicesJourney, AFirstVisitToNewsWithoutArticlesShowsWhatTheNextVisitShows) {
    // Neither text holds anything the page takes for an article: one is empty, the other is two
    // plain lines.
    for (const char* news : {"", "Rain stopped play\nbefore the toss\n"}) {
        test::ContentServer server;
        server.Serve("/temp/news.txt", news);
        const Deployed deployed(R"({"content": {"host": ")" + server.Url() + "\"}}");
        Driver game(deployed.flags);
        game.Tap("news");
        // The preference is named "news" followed by the file's address. Its appearance tells that
        // the download has been stored, and one more frame lets the page take it in.
        const std::string kept = "news" + server.Url("/temp/news.txt");
        test::StepUntil([&] { game.RunFrame(); }, [&] { return platform::Prefs().HasKey(kept); });
        game.RunFrame();
        const auto firstVisit = game.Texts();
        EXPECT_THAT(firstVisit, Contains("There is no news today.")) << "news \"" << news << '"';

        game.Tap({"back", "news"});
        game.WaitForText("THE DAILY");
        // The first visit had to wait for the download while the second finds it stored, yet both
        // must show the same texts.
        EXPECT_EQ(game.Texts(), firstVisit);
    }
}

TEST(ServicesJourney, ASlowServerHoldsNothingUpAndItsNoticeLeadsToTheStore) {
    test::ContentServer server;
    server.Fail("/temp/set.txt", test::ContentServer::Fault::Stall, "cdl");
    server.Serve("/temp/latestupdate.txt", "190|Two new stadiums");
    // The short limit lets the stalled settings download be given up within the test.
    const Deployed deployed(R"({"content": {"timeLimitSeconds": 1.5, "host": ")" + server.Url() + "\"}}");
    Driver game(deployed.flags);
    test::StepUntil([&] { game.RunFrame(); }, [&] { return game.Shows("Two new stadiums"); });
    game.Tap("continue");
    EXPECT_THAT(game.openedAddresses, ElementsAre("market://details?id=example.runchase"));

    // The adverts start once the settings download has been given up, long after the start scene.
    test::StepUntil([&] { game.RunFrame(); }, [&] { return game.CanTap("free_credits"); });
    game.Tap("free_credits");
    game.WaitForText("ADVERTISEMENT");
}

TEST(ServicesJourney, APromotionOnTheWayBackFromAMatchOpensItsApp) {
    test::ContentServer server;
    server.Serve("/temp/set.txt", "version,3\ncrosspromooff,0\ncrosspromomod,1\n");
    server.Serve("/promo.png", engine::Bitmap({4, 2}, engine::kWhite).ToPng());
    const std::string entry = server.Url("/promo.png") + ",https://other.example/app";
    // Both entries are the same, so whichever is picked, the address opened is the one expected.
    server.Serve("/temp/promotions.txt", entry + "\n" + entry);
    const Deployed deployed(R"({"content": {"host": ")" + server.Url() + "\"}}");
    Driver game(deployed.flags);
    game.Tap({"tournaments", "World T2", "team_14"});
    test::StepUntil(
        [&] {
            // Trying continue every tenth of a second makes the test independent of which screens
            // come before the match.
            game.TryTap("continue");
            game.Wait(0.1f);
        },
        [&] { return game.Scene() == "Match"; });
    game.Bat(test::BattingStyle::Leave, 400);
    game.WaitForScene("MatchEnd");
    const engine::Ref promo(engine::Scenes::Root().GetInChildren<WatchCrossPromo>());
    // The image has to have arrived before the result screen is left, or the promotion might not
    // be ready to appear.
    test::StepUntil([&] { game.RunFrame(); }, [&] { return promo->HasDownloaded(); });

    game.Tap("continue");
    game.WaitForText("YOU MIGHT ALSO LIKE");
    game.Tap("link");
    EXPECT_THAT(game.openedAddresses, ElementsAre("https://other.example/app"));
    game.Tap("continue");
    game.WaitForScene("TOverview_Generic");
    EXPECT_THAT(game.Exceptions(), IsEmpty());
}

TEST(ServicesJourney, TheDeploymentSetsIdentifiersAndCanWithholdAdverts) {
    const Deployed deployed(
        R"({"adverts": {"noFill": true}, "gamesService": {"ids": {"ach_Centurion": "C-1"}}})");
    Driver game(deployed.flags);
    game.WaitForButton("news");
    // With noFill set, the video offer stays asleep although the menu is already up.
    EXPECT_FALSE(game.CanTap("free_credits"));
    ASSERT_EQ(PlayerData::ach->achievements.size(), 29u);
    // The settings name a single identifier, and it must reach its achievement at the head of the
    // list.
    EXPECT_EQ(PlayerData::ach->achievements.front()->GPGID, "C-1");
}

TEST(StartUpJourney, OnlyAnUnreadableProfileIsReported) {
    Driver game;
    game.WaitForScene("Menu");
    // The first start reached the menu with no profile at all, so the report after the restart can
    // only come from this unreadable text.
    platform::ReplaceFile(SaveLoad::filePath(), "not a profile");
    game.Restart();
    game.WaitForText("Couldn't load save file");
    game.Tap("back");
    game.WaitForScene("Menu");
}

TEST(StartUpJourney, AProfileThatTheDeviceFailsToReadIsLeftAlone) {
    Driver game;
    const auto profile = game.Folder() / "KXVBsavefile.kxvb";
    // A directory under the profile's name exists but cannot be read as a file, which imitates a
    // failing device.
    std::filesystem::create_directory(profile);
    game.WaitForText("It has been left as it is.");
    game.Tap("back");
    game.WaitForScene("Menu");
    // The directory must still be there: what could not be read must not be replaced by a new
    // profile.
    EXPECT_TRUE(std::filesystem::is_directory(profile));
}

TEST(StartUpJourney, AReturningPlayerIsThankedOnce) {
    Driver game;
    std::filesystem::copy(test::Fixture("profile-v7.kxvb"), game.Folder() / "KXVBsavefile.kxvb");
    game.RunFrame();
    // The balance has to be read before the gift is paid, because the last check adds 100 to it.
    const int before = PlayerData::credits;
    game.WaitForText("HERE'S 100 CR");
    game.Restart();
    game.WaitForScene("Menu");
    // A second thanks at the restart would have made this 200 more instead of 100.
    EXPECT_EQ(PlayerData::credits, before + 100);
}

}  // namespace
