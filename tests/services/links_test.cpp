/*
 * These tests run promotion, rating and mail code against a loopback server and a simulated stage,
 * then check what was shown and which addresses were opened. Opened addresses land in a list
 * instead of reaching a browser. The promotion tests share one fixture: it serves pictures and a
 * list, lets the component download them frame by frame, and hands it back for Show and GoToAd.
 */
#include "services/links/links.h"

#include "competitions/champions_celebrate.h"
#include "engine/render/bitmap.h"
#include "scenes/common/top_bar.h"
#include "scenes/services/services.h"
#include "services/adverts/watch_ad_earn_credit.h"
#include "services/adverts/watch_cross_promo.h"
#include "services/online.h"

namespace {

using testing::ElementsAre;

class CrossPromotion : public testing::Test, public test::Online {
protected:
    CrossPromotion() {
        server.Serve("/good.png", engine::Bitmap({4, 2}, engine::kWhite).ToPng());
        // The signature and header chunk of a PNG take 33 bytes, so a cut at 40 leaves a plausible
        // start without its pixel data.
        server.Serve("/broken.png", engine::Bitmap({4, 2}, engine::kWhite).ToPng().substr(0, 40));
        WatchAdEarnCredit::matchesTriggerPostGame = 3;
    }

    // The image and address are set before the first frame, because added components are created
    // when that frame begins. Only then can the caller run the download, and Settle waits for its
    // answers.
    WatchCrossPromo& Fetch(const std::string& list) {
        server.Serve("/list", list);
        auto& promo = Make<WatchCrossPromo>();
        promo.image = Make<engine::Image>();
        promo.adsURL = server.Url("/list");
        auto& caller = Make<engine::Component>();
        RunFrames();
        caller.Run(promo.DownloadAdsSettings(true));
        Settle();
        return promo;
    }
};

TEST_F(CrossPromotion, ShowsAnEntryWithOrWithoutItsPicture) {
    const std::pair<std::string, bool> pictures[] = {{server.Url("/good.png"), true},
                                                     {server.Url("/broken.png"), false},
                                                     {server.Url("/missing.png"), false},
                                                     {"file:///dev/zero", false}};
    for (const auto& [picture, usable] : pictures) {
        // The carriage return imitates a list with Windows line ends and must not reach the opened
        // address. Both lines are equal, so the expectations hold whichever entry is used.
        const std::string line = picture + ", https://a.example/app\r";
        auto& promo = Fetch(line + "\n" + line);
        EXPECT_FALSE(promo.Self().IsActive());
        ASSERT_TRUE(promo.Show());
        Settle();
        EXPECT_EQ(promo.image->bitmap != nullptr, usable) << picture;
        openedAddresses.clear();
        promo.GoToAd();
        EXPECT_THAT(openedAddresses, ElementsAre("https://a.example/app"));
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(CrossPromotion, StaysAwayWhenNotDueOrWithoutAUsableEntry) {
    for (const char* list : {"p,https://a.example", "p,file:///a\np,$(reboot)", "no comma\n"})
        EXPECT_FALSE(Fetch(list).Show()) << list;
    // With 3, the fixture's value, the other test gets its promotion; with 2 even two https
    // entries must not show.
    WatchAdEarnCredit::matchesTriggerPostGame = 2;
    EXPECT_FALSE(Fetch("p,https://a.example\np,https://a.example").Show());
}

TEST(RatingPrompt, AsksOnceAfterATitle) {
    test::Stage stage;
    const auto openScreen = [&]() -> Kestbar& {
        Kestbar& bar = scenes::AddDialogBox(stage.Add());
        scenes::AddRatingPrompt(bar);
        stage.RunFrames(15);
        return bar;
    };
    ChampionsCelebrate::justBecameChampions = true;
    Kestbar& first = openScreen();
    EXPECT_EQ(first.header->text, "Enjoying the game?");
    first.Affirmative();
    EXPECT_THAT(stage.openedAddresses, ElementsAre("market://details?id=example.runchase"));
    // The test does not set the flag again, so the second screen must find the question already
    // dealt with.
    EXPECT_FALSE(openScreen().dialogBox->IsActive());
}

TEST(FeedbackMail, IsPercentEncoded) {
    test::Sandbox sandbox;
    SendMail::Send();
    // The character class admits no raw space, bracket or bar, so an unencoded one anywhere in the
    // version part fails the match.
    EXPECT_THAT(
        sandbox.openedAddresses,
        ElementsAre(testing::MatchesRegex(
            R"(mailto:support@runchase.example\?subject=Beta%20Feedback%20%28version%20188%7C[-A-Za-z0-9%._~]+%29)"
            R"(&body=Hi%21%20My%20feedback%20is%3A%20)")));
}

}  // namespace
