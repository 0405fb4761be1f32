/*
 * Covers three components that fetch text from the content server: the news page, the level table
 * and the version notice. Each test sets what the server answers for a path, or breaks that path,
 * then creates the component and lets Settle finish the download before looking at the result.
 * Clock, log and preferences belong to the test::Online object, so opening a page twice on one
 * object shows what is remembered between visits.
 */
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "profile/save_load.h"
#include "services/content/check_version_online.h"
#include "services/content/download_level_data.h"
#include "services/content/download_news_text.h"
#include "services/online.h"

namespace {

using engine::Button;
using engine::Text;
using test::ContentServer;
using testing::ElementsAre;

constexpr char kNewsPath[] = "/temp/news.txt";
constexpr char kNoNews[] = "There is no news today.";

/// The page as it first shows, before any download has been answered.
DownloadNewsText& PlaceNews(test::Online& online) {
    auto& news = online.Make<DownloadNewsText>();
    news.newsText = online.Make<Text>();
    news.newsText->text = kNoNews;
    news.prevButton = online.Make<Button>();
    news.nextButton = online.Make<Button>();
    news.linkoutButton = online.Make<Button>();
    // Lets the component start, but stops before the answer, so the interim text can still be
    // seen.
    online.RunFrames();
    return news;
}

DownloadNewsText& OpenNews(test::Online& online) {
    auto& news = PlaceNews(online);
    online.Settle();
    return news;
}

TEST(News, CutsArticlesAtSeparators) {
    // A separator may have spaces around it and either line ending. The line right after it is
    // dropped, here "skipped", and so is text with no separator behind it, here "unfinished".
    // Articles keep their own line endings.
    EXPECT_THAT(DownloadNewsText::ParseArticles("One\nmore\r\n --- \nskipped\nTwo\n---\r\n\nunfinished\n"),
                ElementsAre("One\nmore\r\n", "Two\n"));
}

TEST(News, PagesBothWaysWithoutLeavingTheArticles) {
    test::Online online;
    online.server.Serve(kNewsPath, "A\n---\n\nB\n---\n");
    auto& news = OpenNews(online);
    // Moving back from the first article stays on it. Arriving at B leaves the next button live;
    // only the following press, which finds nothing further, turns it off.
    const struct {
        int move;
        const char* text;
        bool previous, next;
    } steps[] = {
        {-1, "A\n", false, true}, {1, "B\n", true, true}, {1, "B\n", true, false}, {-1, "A\n", false, true}};
    for (const auto& step : steps) {
        news.ChangeArticle(step.move);
        EXPECT_EQ(news.newsText->text, step.text);
        EXPECT_EQ(news.prevButton->interactable, step.previous);
        EXPECT_EQ(news.nextButton->interactable, step.next);
    }
}

TEST(News, OffersOnlyWebLinks) {
    test::Online online;
    // What follows the bar is the link, with blanks and the line ending trimmed. Only the first
    // article has a web address; the second names a local file and the third has no link.
    online.server.Serve(
        kNewsPath, "Final| https://a.example/final\r\n---\n\nTrap|file:///etc/passwd\n---\n\nPlain\n---");
    auto& news = OpenNews(online);
    for (const std::string_view text : {"Final", "Trap", "Plain\n"}) {
        EXPECT_EQ(news.newsText->text, text);
        EXPECT_EQ(news.linkoutButton->Self().IsActive(), text == "Final");
        // Called for every article, even with the button hidden, so the single opened address
        // shows that Linkout itself refuses the other two.
        news.Linkout();
        news.ChangeArticle(1);
    }
    EXPECT_THAT(online.openedAddresses, ElementsAre("https://a.example/final"));
}

TEST(News, IsFetchedAtFirstAndThenHourly) {
    test::Online online;
    // Starts on a whole day of the clock, so the hours added below do not cross into another day.
    online.now -= online.now % (24 * 3600);
    online.server.Serve(kNewsPath, "Old\n---");
    EXPECT_EQ(OpenNews(online).newsText->text, "Old\n");
    online.server.Serve(kNewsPath, "New\n---");
    // Exactly one hour later the kept text still counts as fresh; the minute added next makes it
    // due for a new download.
    online.now += 3600;
    EXPECT_EQ(OpenNews(online).newsText->text, "Old\n");
    online.now += 60;
    EXPECT_EQ(OpenNews(online).newsText->text, "New\n");
}

TEST(News, BlamesTheConnectionOnlyOnceTheDownloadHasFailed) {
    test::Online online;
    // A stalled request gives no answer at first, so the page can be seen waiting; Settle then
    // runs until the download has failed.
    online.Break(kNewsPath, ContentServer::Fault::Stall, "");
    auto& news = PlaceNews(online);
    EXPECT_EQ(news.newsText->text, "Fetching the news...");
    online.Settle();
    EXPECT_EQ(news.newsText->text, "No connection, couldn't download the news.");
}

TEST(News, FallsBackToTheKeptTextOrANotice) {
    for (const auto fault : ContentServer::kFaults) {
        test::Online online;
        // Whatever the fault lets through of this text, "Bad" must not be shown as news.
        online.Break(kNewsPath, fault, "Bad\n---\n");
        EXPECT_EQ(OpenNews(online).newsText->text, "No connection, couldn't download the news.");
        EXPECT_TRUE(online.Logged("Error with news loading: "));
        // Puts a kept text where the page looks for one, under "news" and the address, as if an
        // earlier download had worked.
        platform::Prefs().SetString("news" + online.server.Url(kNewsPath), "Kept\n---");
        EXPECT_EQ(OpenNews(online).newsText->text, "Kept\n");
    }
}

TEST(News, WithoutArticlesShowsThePagesOwnTextInPlaceOfOlderOnes) {
    test::Online online;
    online.now -= online.now % (24 * 3600);
    online.server.Serve(kNewsPath, "Old| https://a.example/old\n---");
    EXPECT_EQ(OpenNews(online).newsText->text, "Old");
    online.server.Serve(kNewsPath, "Rain stopped play\n");
    // Past the hour, so the page fetches again. The new text has no separator and thus no article,
    // and the page falls back to its own text, not to the older news.
    online.now += 3660;
    auto& news = OpenNews(online);
    EXPECT_EQ(news.newsText->text, kNoNews);
    EXPECT_FALSE(news.linkoutButton->Self().IsActive());
}

constexpr char kLevelsPath[] = "/temp/leveling.csv";

/// The thresholds as the next screen that loads the profile finds them.
std::vector<int> DownloadLevels(test::Online& online) {
    online.Make<DownloadLevelData>();
    online.Settle();
    // The thresholds are read after a load of the profile, which is when a downloaded table takes
    // effect.
    EXPECT_TRUE(SaveLoad::Load());
    EXPECT_TRUE(PlayerData::level->loaded);
    return PlayerData::level->goals;
}

TEST(LevelTable, ComesFromTheServerOrElseIsTheBuiltInOne) {
    test::Online online;
    const auto builtIn = DownloadLevels(online);
    // Makes sure that the built-in table cannot be mistaken for the two-row one served below.
    ASSERT_GT(builtIn.size(), 2u);
    // The heading row is skipped and the second column gives the thresholds, 0 and 7.
    const std::string table = "level,xp\n1,0\n2,7\n";
    online.server.Serve(kLevelsPath, table);
    EXPECT_THAT(DownloadLevels(online), ElementsAre(0, 7));

    // A good table was fetched just before, yet an empty answer or a sign-in page brings back the
    // built-in one, not that earlier download.
    for (const char* useless : {"", "<html>\nSign in to this network\n</html>"}) {
        online.server.Serve(kLevelsPath, useless);
        EXPECT_EQ(DownloadLevels(online), builtIn);
    }
    for (const auto fault : ContentServer::kFaults) {
        online.Break(kLevelsPath, fault, table);
        EXPECT_EQ(DownloadLevels(online), builtIn);
    }
}

constexpr char kNoticePath[] = "/temp/latestupdate.txt";

/// The version line, and the details when the notifier shows.
std::pair<std::string, std::string> CheckVersion(test::Online& online) {
    auto& check = online.Make<CheckVersionOnline>();
    check.versionText = online.Make<Text>();
    check.versionTextDetails = online.Make<Text>();
    check.updateNotifier = online.Add();
    // Hidden to begin with, so a notifier found active was switched on by the check.
    check.updateNotifier->SetActive(false);
    online.Settle();
    return {check.versionText->text,
            check.updateNotifier->IsActive() ? check.versionTextDetails->text : "hidden"};
}

TEST(VersionNotice, ComparesBuildNumbers) {
    // The running build is 188. The number may have blanks around it, and a third field is
    // ignored. A notice without a bar or without a number leaves the line empty instead of
    // reporting a failure.
    const struct {
        const char *notice, *line, *details;
    } cases[] = {
        {" 190 |New kits|x", "VERSION 188\n<color='orange'>LATEST UPDATE IS 190</color>", "New kits"},
        {"188|Same", "VERSION 188\n<color='green'>UP-TO-DATE</color>", "hidden"},
        {"190", "", "hidden"},
        {"soon|Later", "", "hidden"},
    };
    test::Online online;
    for (const auto& c : cases) {
        online.server.Serve(kNoticePath, c.notice);
        EXPECT_THAT(CheckVersion(online), testing::Pair(c.line, c.details));
    }
    for (const auto fault : ContentServer::kFaults) {
        online.Break(kNoticePath, fault, "190|New kits");
        EXPECT_THAT(CheckVersion(online),
                    testing::Pair("VERSION 188\n<color='red'>UPDATE CHECK FAILED</color>", "hidden"));
    }
    // A failed check shows on the version line only and is not logged, unlike a failed news
    // download.
    EXPECT_THAT(online.log, testing::IsEmpty());
}

}  // namespace
