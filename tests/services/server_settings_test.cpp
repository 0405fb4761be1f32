/*
 * These tests feed settings files to the download step and check both the table in memory and the
 * stored preferences. Each case gets its own stage, and Refresh resets the table before
 * downloading, so a value seen afterwards comes from the defaults, the stored copy or the new
 * answer.
 */
#include "platform/preferences.h"
#include "services/online.h"

namespace {

using platform::Prefs;

constexpr char kPath[] = "/temp/set.txt";

/// Starts from the defaults, as a run with a fresh profile does. True when the step reported its end.
bool Refresh(test::Online& online) {
    ServerSettings::settings = ServerSettings::standardSettings;
    auto& runner = online.Make<engine::Component>();
    online.RunFrames();
    bool ended = false;
    runner.Run(ServerSettings().DownloadSettings([&] { ended = true; }));
    online.Settle();
    return ended;
}

TEST(ServerSettings, TakesWellFormedLinesAsWritten) {
    test::Online online;
    // The lines probe the parser: the later cdl wins and its third field is dropped, CDL is a
    // different key, and ibfa without a comma keeps its default. The carriage return after 2 stays
    // in the stored text but does not disturb the number.
    online.server.Serve(kPath,
                        "version,5\ncdl,9\ncdl,3,ignored\nibfa\n\nadmodulo,2\r\nCDL,7\nafm,0\nmbaig,soon");
    EXPECT_TRUE(Refresh(online));

    EXPECT_EQ(ServerSettings::GetInt("cdl"), 3);
    EXPECT_EQ(ServerSettings::Get("ibfa"), "0");
    EXPECT_EQ(ServerSettings::GetIntOne("admodulo"), 2);
    EXPECT_EQ(ServerSettings::GetInt("mbaig"), 0);
    EXPECT_EQ(Prefs().GetString("admodulo"), "2\r");
    EXPECT_EQ(Prefs().GetInt("ServerSettingVersion"), 5);
    EXPECT_EQ(ServerSettings::GetIntOne("afm"), 1);
    EXPECT_THAT(online.log, testing::ElementsAre("Set IntOne for afm"));
}

TEST(ServerSettings, NeverTouchesOtherPreferencesOrTheDefaults) {
    test::Online online;
    Prefs().SetInt("MuteSFX", 1);
    Prefs().SetString("deviceId", "mine");
    online.server.Serve(kPath, "MuteSFX,0\ndeviceId,theirs\nplayedTutorial,1\ncdl,3");
    Refresh(online);

    EXPECT_EQ(Prefs().GetInt("MuteSFX"), 1);
    EXPECT_EQ(Prefs().GetString("deviceId"), "mine");
    EXPECT_FALSE(Prefs().HasKey("playedTutorial"));
    EXPECT_EQ(ServerSettings::Get("deviceId"), "theirs");
    // With the table emptied, Get must answer with the default 2 and log a failure, not return the
    // downloaded 3.
    ServerSettings::settings.clear();
    EXPECT_EQ(ServerSettings::Get("cdl"), "2");
    EXPECT_TRUE(online.Logged("FAIL Get: cdl : 2"));
}

TEST(ServerSettings, ReusesTheLastDownloadWithinTenMinutesOfItsTimeOfDay) {
    // The first download gives 3 and the second offers 4. After 10 minutes 3 is kept, after 11 the
    // 4 arrives, and a full day later, at the same time of day, 3 is kept again. With stored
    // version 1 neither counts and the default 2 remains.
    const struct {
        int minutesLater;
        const char* keptVersion;
        int expected;
    } cases[] = {{10, "2", 3}, {11, "2", 4}, {24 * 60, "2", 3}, {5, "1", 2}};
    for (const auto& c : cases) {
        test::Online online;
        online.server.Serve(kPath, fmt::format("version,{}\ncdl,3", c.keptVersion));
        Refresh(online);
        online.server.Serve(kPath, "cdl,4");
        online.now += c.minutesLater * 60;
        EXPECT_TRUE(Refresh(online));
        EXPECT_EQ(ServerSettings::GetInt("cdl"), c.expected) << c.minutesLater;
    }
}

TEST(ServerSettings, AFailedDownloadChangesNothingAndStillEnds) {
    for (const auto fault : test::ContentServer::kFaults) {
        test::Online online;
        // The body is a valid setting, so accepting even part of a failed answer would show up as
        // 9.
        online.Break(kPath, fault, "cdl,9\n");
        EXPECT_TRUE(Refresh(online));
        EXPECT_EQ(ServerSettings::settings, ServerSettings::standardSettings);
        EXPECT_FALSE(Prefs().HasKey("ServerSettingDownloadTime"));
    }
}

}  // namespace
