/*
 * Plays single shots, dismissals and whole results into a match account and checks the experience,
 * credits, statistics and leaderboard entries that follow. Entries show up in two places: those of
 * the match, read by Earned, and those in the player's ledger, read by Ledger. Because the games
 * service replies only when polled, a test decides whether a reply comes before or after other
 * steps by where it calls Answer.
 */
#include "match/chase_fixture.h"
#include "match/rules/match_records.h"
#include "platform/local_games_service.h"
#include "profile/player_data.h"
#include "services/gpg_str.h"
#include "services/server_settings.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The player is signed in; the service answers only at `Answer`.
class Earnings : public test::Chase {
protected:
    Earnings() {
        PlayerData::SetupNewPlayerSave();
        ServerSettings::settings = ServerSettings::standardSettings;
        service.Authenticate([](bool success) { PlayerData::signedInToGoogle = success; });
        // Delivers the reply to the sign-in request, so the player counts as signed in before a
        // test body starts.
        Answer();
    }

    static void Answer() { platform::PollClients(); }
    std::vector<std::string> Earned() const { return test::Described(match->accumulatedXP); }
    static std::vector<std::string> Ledger() { return test::Described(PlayerData::xpa->xp); }
    void End() { RecordMatchEnd(account, JudgeChase(*match)); }

    platform::LocalGamesService& service =
        platform::Install<platform::GamesService, platform::LocalGamesService>();
    MatchAccount account{match};
    // Bound once, to the striker of the chase that the base constructor built. A later NewChase
    // does not redirect it.
    Batter& batter = *match->chasingStats->Striker();
};

TEST_F(Earnings, ConfidenceAndStreakFollowEachBall) {
    batter.confidence = 70;
    batter.ScoreRuns(4, account);
    // The miss sits between the two boundaries on purpose: the best streak must still come out as
    // 2, so a miss does not break it. The four and the miss together lift confidence from 70 to
    // 82.
    batter.BallMissed();
    EXPECT_EQ(batter.confidence, 82);
    batter.ScoreRuns(6, account);
    EXPECT_EQ(batter.confidence, 100);
    batter.ScoreRuns(1, account);
    EXPECT_EQ(batter.boundaryStreak, 0);
    EXPECT_EQ(PlayerData::statistics->biggestBoundaryStreak, 2);
    EXPECT_EQ(PlayerData::statistics->highestScore, 11);
}

TEST_F(Earnings, ACenturyReplacesTheFiftyAndLaterFiftiesOnlyCelebrate) {
    // Puts the best score out of reach, so none of these innings can raise it.
    PlayerData::statistics->highestScore = 999;
    const struct {
        int from, runs;
        Milestone milestone;
    } shots[] = {{47, 3, Milestone::HalfCentury},
                 {50, 1, Milestone::None},
                 {98, 2, Milestone::Century},
                 {148, 3, Milestone::Century},
                 {151, 2, Milestone::None}};
    for (const auto& shot : shots) {
        batter.SetScore(shot.from);
        // Half the starting score, rounded down, makes the record figures predictable: 47 gives 23
        // balls and the scoring shot is the 24th, while 98 gives 49 and the hundred comes off the
        // 50th.
        batter.ballsFaced = shot.from / 2;
        EXPECT_EQ(batter.ScoreRuns(shot.runs, account), shot.milestone) << shot.from;
    }
    // Passing 150 returns a century milestone again but earns nothing more. In the statistics the
    // hundred takes the fifty back, leaving 0 fifties and 1 century.
    EXPECT_THAT(Earned(), ElementsAre("Half-century 10 5", "Century 20 10"));
    const PlayerStats& stats = *PlayerData::statistics;
    EXPECT_THAT((std::array{stats.fifties, stats.centuries, stats.fastestFifty, stats.fastestCentury}),
                ElementsAre(0, 1, 24, 50));
}

TEST_F(Earnings, ADuckCostsXpAndNinetyNinePaysOnceThoughReportedTwice) {
    // The duck costs 5 experience. The dismissals at 99 and 49 together must yield a single
    // achievement entry.
    for (const int score : {0, 99, 49}) {
        batter.SetScore(score);
        batter.Out(WicketType::Bowled, batter.myCricketer, nullptr, account);
    }
    Answer();
    EXPECT_THAT(Earned(), ElementsAre("Ducks -5 0", "Achievements 10 5"));
}

TEST_F(Earnings, ACompetitionBoardIsTaggedWithTheBestInningsSoFar) {
    match->tournamentName = "IPL2022";
    match->difficulty = Match::DifficultyMode::Legend;
    PlayerStats& stats = *PlayerData::statistics;
    stats.highestScore_IPL2022 = 80;
    stats.highestScoreCricketer_IPL2022 = 600;
    stats.highestScoreBalls_IPL2022 = 41;
    stats.highestScoreTeam_IPL2022 = 22;
    // Looks the board up afresh on each call, so the same name can be used after every shot.
    const auto best = [&] {
        return service.BestScore(GPGStr::leaderboard_IPL2022Batters, platform::TimeSpan::AllTime);
    };

    batter.SetScore(26);
    batter.ScoreRuns(4, account);
    EXPECT_FALSE(best());
    batter.ScoreRuns(6, account);
    // At 36 the batter is still behind the stored 80, so the tag starts with the cricketer, balls
    // and team of that older innings: 600, 41 and 22.
    EXPECT_EQ(best().value().tag, "600-41-22-1-1-Legend");
    // From 80, one run makes 81 and beats the stored best, so the tag switches to the batter's own
    // id.
    batter.SetScore(80);
    batter.ScoreRuns(1, account);
    EXPECT_EQ(best().value().tag, std::to_string(batter.myCricketer->id) + "-1-1-1-1-Legend");
}

TEST_F(Earnings, CreditToTheOpenersNeedsAWin) {
    // All 12 balls of the two overs are gone at 20 for no loss. The chase of 151 has failed, so
    // keeping every wicket must not count as an achievement, though the match still counts as
    // completed.
    StandAt(20, 0, 12);
    End();
    Answer();
    EXPECT_FALSE(PlayerData::ach->hasWonWithoutLosingWicket);
    EXPECT_THAT(Ledger(), ElementsAre("Scored runs 20 2"));
    EXPECT_EQ(PlayerData::statistics->matchesComplete, 1);
}

TEST_F(Earnings, AnAnswerBeforeTheResultScreenIsLeftForItToPay) {
    match->tournamentName = kWorldChampionship;
    StandAt(151, 0, 3);
    const int credits = PlayerData::credits;
    End();
    Answer();
    EXPECT_THAT(Ledger(), Contains("Achievements 75 40"));
    // The reply has added its 40 to the match's credits, 57 in all, while the player's balance
    // stays as it was before the end.
    EXPECT_EQ(Xperience::GetLastMatchCR(), 15 + 2 + 40);
    EXPECT_EQ(PlayerData::credits, credits);
    EXPECT_THAT(PlayerData::ach->teamsUsedInCWC, ElementsAre(1));
}

TEST_F(Earnings, AnAnswerAfterTheResultScreenPaysAtOnceAndLeavesLaterMatchesAlone) {
    StandAt(151, 0, 3);
    End();
    NewChase();
    // Adds an entry worth 3 credits under the next match id. The late reply must pay its 15 into
    // the balance without raising the last match's credits above 3.
    PlayerData::xpa->xp.push_back(std::make_shared<XPAccumulate>(1, "Later", account.Id() + 1, 3));
    const int credits = PlayerData::credits;
    Answer();
    EXPECT_EQ(PlayerData::credits, credits + 15);
    EXPECT_THAT(Ledger(), Contains("Achievements 50 15"));
    EXPECT_EQ(Xperience::GetLastMatchCR(), 3);
    EXPECT_THAT(Earned(), Not(Contains("Achievements 50 15")));
}

}  // namespace
