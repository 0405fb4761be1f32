/*
 * Checks how a tournament pool deals teams into groups, draws and orders fixtures, ranks sides and
 * builds knockout rounds. Start creates a league of single-letter teams and loads a pool from it;
 * Play then finishes a stage's matches, and ProcessKnockoutStages turns the results into the next
 * round. Fixtures and Sides reduce a stage to a short string, so a whole draw can be compared at
 * once. The last test sorts with contradictory comparisons to check that Introsort copes with
 * them.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "competitions/introsort.h"
#include "competitions/tournament_save_data.h"
#include "competitions/tournament_stub.h"
#include "data/master_list.h"
#include "engine/base/random.h"
#include "support/sandbox.h"

namespace {

using Outcome = Match::MatchOutcome;

/// Teams are named A, B, C... and each bats a little worse than the one before.
class Pool : public testing::Test {
protected:
    // The league has to be in the master list before Load, which looks it up by the pool's name.
    // The player's team and the number of meetings are also set first, since Load draws the groups
    // and fixtures.
    void Start(int teamCount, int groupCount, int meetings, char mine) {
        League league{.name = "Cup", .groupCount = groupCount, .ID = 3};
        for (int i = 0; i < teamCount; ++i) {
            auto team = league.teams.emplace_back(std::make_shared<Team>());
            team->info->ID = 'A' + i;
            team->info->name = std::string(1, 'A' + i);
            // The batting rating averages three skills and just one is set here, so the factor 3
            // gives A a rating of 270 / 3 = 90, B 89 and so on. The eleven entries share one
            // Cricketer.
            team->info->cricketers.assign(
                11, std::make_shared<Cricketer>(Cricketer{.bat_skillShotPower = 3 * (90 - i)}));
            MasterList::teamDatabase[team->info->ID] = team;
        }
        MasterList::masterList = std::make_shared<MasterTeamList>(MasterTeamList{{league}});
        pool = std::make_shared<TournamentPool>();
        pool->name = "Cup";
        pool->matchesAgainstEachTeamInGroup = meetings;
        pool->myTeam = save.chosenTeam = MasterList::GetTeam(mine)->info;
        ASSERT_TRUE(pool->Load());
        save.SetData(pool);
    }

    /// "AB CD": each fixture's chasing and defending side.
    static std::string Fixtures(const Group& stage) {
        std::string text;
        for (const auto& m : stage.matches) text += " " + m->chasing->ToString() + m->defending->ToString();
        // Drops the leading space. The stage needs at least one match, since substr(1) throws on
        // an empty string.
        return text.substr(1);
    }

    static std::string Sides(const Group& stage) {
        std::string text;
        for (const auto& entry : stage.teams) text += entry->ToString();
        return text;
    }

    static void Play(Group& stage, Outcome outcome) {
        for (const auto& fixture : stage.matches) {
            fixture->outcome = outcome;
            fixture->FinishMatch();
        }
    }

    test::Sandbox sandbox;
    std::shared_ptr<TournamentPool> pool;
    TournamentSaveData save;
};

TEST_F(Pool, DealsTeamsIntoGroupsInTurn) {
    Start(8, 3, 2, 'E');
    EXPECT_EQ(
        Sides(*pool->groups.at(0)) + " " + Sides(*pool->groups.at(1)) + " " + Sides(*pool->groups.at(2)),
        "ADG BEH CF");
    // Group names count from zero, so E, in the second group, is in "Group 1".
    EXPECT_EQ(pool->GetMyGroup()->name, "Group 1");
    // With two meetings, each side chases once.
    EXPECT_EQ(Fixtures(*pool->groups[2]), "FC CF");
}

TEST_F(Pool, OrdersFixturesWeakestFirstAndOnlyOnce) {
    Start(4, 1, 1, 'A');
    // A is the player's team, and its own matches come last, from the weakest opponent to the
    // strongest: D, C, B.
    EXPECT_EQ(Fixtures(*pool->groups[0]), "CD BC BD AD AC AB");
    pool->SetMyTeam(MasterList::GetTeam('C')->info);
    // The fixtures already exist, so populating again after a change of team must neither add to
    // them nor reorder them.
    pool->PopulateMatches();
    EXPECT_EQ(Fixtures(*pool->groups[0]), "CD BC BD AD AC AB");

    Start(3, 1, 1, 'B');
    EXPECT_EQ(Fixtures(*pool->groups[0]), "BC AC AB");
}

TEST_F(Pool, RanksByPointsAndThenByBatting) {
    Start(4, 1, 1, 'A');
    Group& group = *pool->groups[0];
    // Group and pool each hold their own pointsPerWin, so both are set to make the ranking and
    // GetPoints agree.
    group.pointsPerWin = pool->pointsPerWin = 3;
    const auto d = group.teams[3];
    d->Win(true);
    d->Tie(true);
    group.teams[2]->wins = group.teams[1]->wins = 1;
    // B and C both have 3 points. Putting C ahead of B first means that the sort has to use
    // batting, 89 against 88, to restore their order.
    std::swap(group.teams[1], group.teams[2]);

    group.CalculateWinners();

    EXPECT_EQ(Sides(group), "DBCA");
    EXPECT_THAT(group.winners, testing::ElementsAre(d, group.teams[1]));
    EXPECT_EQ(pool->GetPoints(*d), 4);
    // The same win and tie are worth 3 points instead of 4 once the ID is 0.
    pool->ID = 0;
    EXPECT_EQ(pool->GetPoints(*d), 3);
}

TEST_F(Pool, DrawsEachRoundFromTheWinnersOfTheLast) {
    Start(8, 4, 1, 'H');
    for (const auto& group : pool->groups) Play(*group, Outcome::Chasing);
    // The groups are AE, BF, CG and DH. The first is crossed with the fourth and the second with
    // the third, which gives A against H and E against D. Later rounds pair neighbouring winners:
    // H, E, B and F meet as HE and BF, and the defending sides E and F reach the final.
    const struct {
        const char *name, *fixtures, *sides;
        Outcome outcome;
    } rounds[] = {
        {"Quarter-finals", "HA ED BG FC", "AEBFCGDH", Outcome::Chasing},
        {"Semi-finals", "HE BF", "HEBF", Outcome::Defending},
        {"Final", "EF", "EF", Outcome::Defending},
    };
    for (const auto& round : rounds) {
        ASSERT_FALSE(save.ProcessKnockoutStages());
        Group& stage = *pool->groups.at(save.currentGroup);
        EXPECT_EQ(stage.name, round.name);
        EXPECT_EQ(Fixtures(stage), round.fixtures);
        EXPECT_EQ(Sides(stage), round.sides);
        EXPECT_FALSE(stage.matches[0]->allowTies);
        Play(stage, round.outcome);
    }
    // Once the final has been played the call returns true, and repeating it must give the same
    // answer.
    EXPECT_TRUE(save.ProcessKnockoutStages() && save.ProcessKnockoutStages());
    EXPECT_EQ(pool->tournamentWinner->ToString(), "F");
    EXPECT_EQ(pool->tournamentWinner->wins, 0) << "knockouts do not count in the table";
}

TEST_F(Pool, CrossesTwoGroupsIntoSemiFinals) {
    Start(4, 2, 1, 'A');
    // Ties leave the points level, so batting ranks the groups as A, C and B, D. Each first side
    // then meets the other group's second.
    for (const auto& group : pool->groups) Play(*group, Outcome::Tie);
    save.ProcessKnockoutStages();
    EXPECT_EQ(Fixtures(*pool->groups.back()), "AD CB");
}

TEST_F(Pool, TakesAResultFromAMatchThatIsNoLongerItsFixture) {
    Start(2, 1, 1, 'A');
    // This match is a separate object from the saved fixture, so MatchFinished has to carry the
    // outcome and the margin over to the fixture.
    MatchData::match = std::make_shared<Match>();
    MatchData::match->outcome = Outcome::Defending;
    MatchData::match->winBy = 12;
    save.MatchFinished();
    EXPECT_EQ(save.GetCurrentMatch()->ToString(), "A lost to B by 12 runs");
    EXPECT_EQ(save.GetMyTeam()->losses, 1);
}

TEST_F(Pool, PlayingLeavesTheAuthoredPoolUntouched) {
    LoadGameData();
    const TournamentStub& stub = *MasterList::masterList->GetLeagueFromName("AsiaCup")->pool;
    pool = stub.NewPool();
    ASSERT_TRUE(pool->Load());
    EXPECT_EQ(pool->groups.at(0)->matches.size(), 10u);
    // NewPool must return a copy: the 10 matches drawn for it may not show up in the stub's own
    // pool.
    EXPECT_TRUE(stub.pool->groups.empty());

    pool->name = "No such cup";
    EXPECT_FALSE(pool->Load());
}

TEST(Introsort, SortsAndSurvivesAComparisonThatContradictsItself) {
    engine::RandomSource random(1);
    for (int size = 0; size < 200; ++size) {
        std::vector<int> sorted(size);
        std::iota(sorted.begin(), sorted.end(), 0);
        auto items = sorted;
        // These comparisons are no valid ordering, which would be undefined behaviour for
        // std::sort. Introsort may leave any order, but it must stay in bounds and neither lose
        // nor repeat an item; the proper sorts below reveal that by matching 0 to size - 1.
        Introsort(items, [](int, int) { return true; });
        Introsort(items, [&](int, int) { return random.Value() < 0.5f; });
        auto forHeap = items;
        Introsort(items, std::less{});
        // Calling HeapSort directly tests it at every size here, whether or not Introsort would
        // have turned to it.
        introsort_detail::HeapSort(std::span(forHeap), std::less{});
        ASSERT_EQ(items, sorted);
        ASSERT_EQ(forHeap, sorted);
    }
}

}  // namespace
