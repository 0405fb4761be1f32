/*
 * Drives whole tournaments through the components that stand in the overview, ending and
 * after-match scenes, without playing any cricket. The NextMatch tests alternate OpenOverview,
 * which prepares a fixture or moves on to an ending scene, with Finish, which records a result.
 * The Title tests set the winner by hand and open ChampionsCelebrate to check credits and
 * trophies, while the WriteBack tests trigger the component that stores a result and ask where the
 * way back leads. These steps communicate through the static MatchData, TournamentData and
 * PlayerData, so a tournament has to be begun before a fixture can be opened.
 */
#include "career/campaign.h"
#include "competitions/champions_celebrate.h"
#include "competitions/go_to_tournament_overview.h"
#include "competitions/save_match_data_to_tournament.h"
#include "competitions/set_teams_from_tournament.h"
#include "platform/preferences.h"
#include "profile/save_load.h"
#include "services/gpg_str.h"
#include "tournament_stage.h"

namespace {

constexpr char kWorldChampionship[] = "Cricket World Championship 2015";

class NextMatch : public test::TournamentStage {
protected:
    // The result stays "overview" unless SetTeamsFromTournament sends the player on, in which case
    // it is the name of the ending scene.
    std::string OpenOverview() {
        engine::Scenes::Load("overview");
        stage.RunFrames();
        return Open<SetTeamsFromTournament>();
    }

    // The outcome has to be set before MatchFinished, which reads it from MatchData::match. The
    // player is the chasing side here, so Outcome::Chasing is a win and Outcome::Defending a loss.
    static void Finish(Outcome outcome) {
        MatchData::match->outcome = outcome;
        TournamentData::saveData->MatchFinished();
    }
};

TEST_F(NextMatch, EveryLeagueReachesAWinnerWithThePlayerInAndOutOfTheKnockouts) {
    // The second run wins its group matches and then loses a knockout. The third loses in the
    // group and should miss the knockouts, so its inKnockouts value is not expected to matter.
    const struct {
        Outcome inGroup, inKnockouts;
        const char* ending;
    } runs[] = {{Outcome::Chasing, Outcome::Chasing, "Champions"},
                {Outcome::Chasing, Outcome::Defending, "Defeat"},
                {Outcome::Defending, Outcome::Chasing, "Defeat"}};
    for (const League& league : MasterList::masterList->leagues) {
        for (const auto& run : runs) {
            if (!league.isListed) continue;
            SCOPED_TRACE(league.name + " to " + run.ending);
            PlayerData::DeleteAllTournaments();
            // Teams are dealt into groups in turn, so the last team lands in the last group when
            // the sides divide evenly: of 8 teams in 2 groups, index 7 goes to group 1.
            TournamentPool& pool = Begin(league.name, league.teams.back()->info->ID);
            int played = 0;
            // The cap of 30 ends the loop for a tournament that never finishes. The scene is then
            // still "overview", and the check of the ending fails.
            for (; OpenOverview() == "overview" && played < 30; ++played) {
                ASSERT_EQ(MatchData::match->chasing, pool.GetMyTeam());
                ASSERT_EQ(MatchData::match, TournamentData::saveData->GetCurrentMatch());
                // A round is drawn from whole tables and whole earlier rounds.
                for (size_t stage = 0; stage + 1 < pool.groups.size(); ++stage) {
                    // The last group is left out because it may still hold the fixture about to be
                    // played.
                    for (const auto& fixture : pool.groups[stage]->matches)
                        ASSERT_TRUE(fixture->isMatchComplete) << pool.groups[stage]->name;
                }
                Finish(pool.inKnockoutStages ? run.inKnockouts : run.inGroup);
            }
            EXPECT_EQ(engine::Scenes::CurrentName(), run.ending);
            // The last entry in groups is the final, whose first match decides the tournament.
            EXPECT_EQ(pool.tournamentWinner, pool.groups.back()->matches.at(0)->GetWinner());
            EXPECT_EQ(LatestStageReached(pool) >= GroupCount(pool), run.inGroup == Outcome::Chasing);
            for (const auto& round : pool.groups) {
                for (const auto& fixture : round->matches) EXPECT_TRUE(fixture->isMatchComplete);
            }
        }
    }
}

TEST_F(NextMatch, OpeningTheOverviewAgainChangesNothing) {
    Begin(kWorldChampionship, 13);
    OpenOverview();
    const auto fixture = MatchData::match;
    const std::string saved = platform::ReadFile(SaveLoad::filePath());
    OpenOverview();
    EXPECT_EQ(MatchData::match, fixture);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
    EXPECT_TRUE(platform::ReadFile(SaveLoad::filePath()) == saved);
}

TEST_F(NextMatch, QualifiersThatLeadToNoFinalAreReported) {
    // Three qualifiers cannot be halved into a final, so once the group is over no next round can
    // be drawn. The overview then has to stay open and log the reason.
    Begin("AsiaCup", 14).groups[0]->numberAdvancingTeams = 3;
    for (int match = 0; match < 4; ++match) {
        OpenOverview();
        Finish(Outcome::Chasing);
    }
    EXPECT_EQ(OpenOverview(), "overview");
    EXPECT_TRUE(stage.Logged("lead to no final"));
}

class Title : public test::TournamentStage {
protected:
    /// Returns the credits that the ending paid.
    int End(const std::string& league, int teamId, bool won = true, int losses = 0) {
        TournamentPool& pool = Begin(league, teamId);
        pool.GetMyTeam()->losses = losses;
        const auto& entries = pool.GetMyGroup()->teams;
        // The comparison serves as an index: it is 1 when the player's team is entry 0 and 0
        // otherwise, so a defeat goes to a team other than the player's.
        pool.tournamentWinner = won ? pool.GetMyTeam() : entries[entries[0] == pool.GetMyTeam()];
        // Read after Begin, so the difference covers just what opening ChampionsCelebrate pays.
        const int before = PlayerData::credits;
        Open<ChampionsCelebrate>();
        return PlayerData::credits - before;
    }

    static double Completion(const std::string& id) {
        // The id must belong to one of the profile's achievements, because the iterator found is
        // dereferenced directly.
        return (*std::ranges::find(PlayerData::ach->achievements, id, &AchievementInfo::GPGID))->completion;
    }
};

TEST_F(Title, PaysEachAchievementOfItsLeagueOnce) {
    SignIn();
    // Neighbouring rows differ in one condition at a time. In the IPL, team 20 at difficulty 2
    // earns 350, but a lower difficulty or team 21 earns 100, so the other 250 needs both.
    const struct {
        const char* league;
        int team, difficulty, losses, credits;
    } cases[] = {
        {kWorldChampionship, 1, 1, 1, 50},
        {kWorldChampionship, 1, 2, 0, 225},
        {"Tri Series AUS vs ENG vs IND", 1, 2, 0, 150},
        {"IPL", 20, 2, 0, 350},
        {"IPL", 20, 1, 0, 100},
        {"IPL", 21, 2, 0, 100},
        {"AsiaCup", 14, 2, 0, 225},
        {"AsiaCup", 1, 2, 0, 75},
        {"World T2", 1, 2, 0, 35},
        {"AussieBash", 30, 0, 0, 45},
        {"IPL2016", 20, 2, 0, 45},
        {"W Bash", 40, 0, 0, 35},
        {"IPL2022", 20, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.league);
        // A new save clears what the previous row earned. The second End in the same row then pays
        // 0 because the achievements are already held.
        PlayerData::SetupNewPlayerSave();
        platform::Prefs().SetInt("nextmatchdifficulty", c.difficulty);
        EXPECT_EQ(End(c.league, c.team, true, c.losses), c.credits);
        EXPECT_EQ(End(c.league, c.team, true, c.losses), 0);
    }
}

TEST_F(Title, IsBookedOnceAndIsInTheFileAtOnce) {
    End("AsiaCup", 14);
    Open<ChampionsCelebrate>();
    // Loading replaces the profile in memory, so the checks below read what was written to the
    // file. The second opening above must not have added another title or trophy.
    ASSERT_TRUE(SaveLoad::Load());
    EXPECT_TRUE(FindSavedTournament("AsiaCup")->tournament->tournamentComplete);
    EXPECT_THAT(PlayerData::tournamentsWon, testing::ElementsAre(3));
    ASSERT_EQ(PlayerData::trophies.size(), 1u);
    EXPECT_EQ(PlayerData::trophies[0]->teamID, 14);
    EXPECT_EQ(Trophy::ToSeconds(PlayerData::trophies[0]->dateWon), stage.now);
    EXPECT_EQ(PlayerData::credits, 0) << "nobody is signed in";
}

TEST_F(Title, TheCollectorIsPaidWithTheFifthTrophy) {
    SignIn();
    for (int title = 1; title <= 6; ++title) {
        // IPL2022 pays nothing of its own, as the table above shows, so the 135 on the fifth title
        // comes from the collector's achievement alone.
        EXPECT_EQ(End("IPL2022", 20), title == 5 ? 135 : 0) << title;
        EXPECT_EQ(PlayerData::ach->won5Trophies, title >= 5);
        // Completion grows by a fifth per trophy and stops at 1: the second title gives 0.4, and
        // the sixth still gives 1.
        EXPECT_FLOAT_EQ(Completion(GPGStr::ach_5Trophies), std::min(title / 5.0, 1.0));
    }
}

TEST_F(Title, TheFourteenthNationToWinTheWorldChampionshipPaysOnce) {
    SignIn();
    // With these two already won, a championship title can pay just for the number of nations.
    // Twelve are on record, so team 13 makes thirteen and earns 0, and team 14 completes the set.
    PlayerData::ach->hasWonCWC = PlayerData::ach->hasWonCWCUnbeaten = true;
    PlayerData::ach->teamsWonCWCWith = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(End(kWorldChampionship, 13), 0);
    EXPECT_EQ(End(kWorldChampionship, 14), 250);
    EXPECT_EQ(End(kWorldChampionship, 14), 0);
}

TEST_F(Title, ADefeatIsConsoledOnceAndLeavesNoTrophy) {
    SignIn();
    EXPECT_EQ(End("AsiaCup", 14, /*won=*/false), 15);
    EXPECT_EQ(End("AsiaCup", 14, /*won=*/false), 0);
    EXPECT_THAT(PlayerData::trophies, testing::IsEmpty());
    EXPECT_FALSE(ChampionsCelebrate::justBecameChampions);
}

class WriteBack : public test::TournamentStage {
protected:
    static void Earn(int matchId, int credits) {
        PlayerData::xpa->xp.push_back(std::make_shared<XPAccumulate>(1, "Runs", matchId, credits));
    }
};

TEST_F(WriteBack, StoresTheResultAndPaysOnlyTheLastMatch) {
    Begin("AsiaCup", 14);
    Open<SetTeamsFromTournament>();
    // Match 8 is the last one with earnings, so 5 + 2 = 7 credits are paid and the 100 from match
    // 7 are left out.
    Earn(7, 100);
    Earn(8, 5);
    Earn(8, 2);
    auto& writeBack = New<SaveMatchDataToTournament>();
    writeBack.Trigger();
    // The first trigger clears MatchData::match, so the second must neither pay again nor add
    // another win.
    writeBack.Trigger();

    EXPECT_EQ(MatchData::match, nullptr);
    ASSERT_TRUE(SaveLoad::Load());
    EXPECT_EQ(PlayerData::credits, 7);
    EXPECT_EQ(FindSavedTournament("AsiaCup")->GetMyTeam()->wins, 1);
    EXPECT_TRUE(FindSavedTournament("AsiaCup")->GetCurrentMatch()->isMatchComplete);
}

TEST_F(WriteBack, AScenariosResultLeavesTheTournamentAlone) {
    Begin("AsiaCup", 14);
    const auto fixture = MatchData::match;
    PlayerData::currentTournamentType = PlayerData::TournamentType::Sequence;
    // The copy gives the scenario a match object of its own, so the fixture could be completed
    // only through the tournament.
    MatchData::match = std::make_shared<Match>(*fixture);
    Earn(1, 9);
    New<SaveMatchDataToTournament>().Trigger();
    EXPECT_FALSE(fixture->isMatchComplete);
    EXPECT_EQ(PlayerData::credits, 9);
}

TEST_F(WriteBack, TheWayBackLeadsToTheCompetitionBeingPlayed) {
    const auto& back = New<GoToTournamentOverview>();
    EXPECT_EQ(back.OverviewScene(), std::nullopt);
    Begin("AsiaCup", 14);
    EXPECT_EQ(back.OverviewScene(), "TOverview_AsiaCup");
    Begin("World T2", 14);
    EXPECT_EQ(back.OverviewScene(), "TOverview_Generic");
    QN::Campaign::setTeams = true;
    EXPECT_EQ(back.OverviewScene(), "Campaign");
    // setTeams is still true from the step above, so this also shows that a sequence takes
    // precedence over the campaign.
    PlayerData::currentTournamentType = PlayerData::TournamentType::Sequence;
    SeqData::sequence = std::make_shared<SequenceMatchesData>(SequenceMatchesData{.ID = "Ashes"});
    EXPECT_EQ(back.OverviewScene(), "SOverview_Ashes");
}

}  // namespace
