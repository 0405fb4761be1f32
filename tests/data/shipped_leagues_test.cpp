/*
 * Checks the league data that comes with the game against what the rest of the code expects of it.
 * The fixture loads that data for each test, and the tests then walk the master list and the team
 * database to check ids, squads, prices, tournament starts and pictures. Most loops add a league
 * or team name to a failure, so a bad entry can be found in the data.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "competitions/tournament_stub.h"
#include "data/d_cricketer.h"
#include "data/master_list.h"
#include "engine/render/bitmap.h"
#include "support/sandbox.h"

namespace {

class ShippedLeagues : public testing::Test {
protected:
    // The sandbox is a member, so it is already in place when the data is loaded here.
    ShippedLeagues() { LoadGameData(); }

    static const League& Named(std::string_view name) {
        const League* league = MasterList::masterList->GetLeagueFromName(name);
        // Throwing with the name makes a missing league fail the test clearly, where a null
        // pointer would crash it.
        if (!league) throw std::out_of_range(std::string(name));
        return *league;
    }

    static std::set<int> TeamIds(std::string_view league) {
        std::set<int> ids;
        for (const auto& team : Named(league).teams) ids.insert(team->info->ID);
        return ids;
    }

    test::Sandbox sandbox;
};

TEST_F(ShippedLeagues, HaveTheNamesAndIdsThatSavesAndAchievementsUse) {
    const League& championship = Named("Cricket World Championship 2015");
    EXPECT_EQ(championship.ID, 0);
    // The groups together must send eight sides on, which fills four quarter-finals.
    EXPECT_EQ(championship.groupCount * championship.pool->pool->qualifiersFromGroup, 8);
    EXPECT_EQ(TeamIds(championship.name), (std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(Named("Tri Series AUS vs ENG vs IND").ID, 1);
    EXPECT_EQ(TeamIds("Tri Series AUS vs ENG vs IND"), (std::set{1, 2, 4}));
    EXPECT_EQ(TeamIds("Campaign"), (std::set{49, 50, 51, 52, 53, 54, 55, 56}));
    EXPECT_TRUE(TeamIds("AsiaCup").contains(14));
    EXPECT_TRUE(TeamIds("IPL").contains(20));
    EXPECT_EQ(Named("Multiplayer_Chase_5").pool->pool->overs, 5);
    for (const char* name : {"IPL2016", "IPL2022", "World T2", "World T20 2016", "AussieBash", "W Bash"})
        EXPECT_TRUE(Named(name).isListed) << name;
    for (const char* name : {"Campaign", "Ashes", "Subcontinent"}) EXPECT_FALSE(Named(name).isListed) << name;
    for (const League& league : MasterList::masterList->leagues)
        EXPECT_EQ(MasterList::masterList->GetLeagueFromID(league.ID), &league) << league.name;

    for (int id = 1; id <= DCricketer::kNationalityCount; ++id)
        EXPECT_EQ(ParseNationality(MasterList::GetTeam(id)->info->name), DCricketer::eNationality(id - 1));
    EXPECT_THAT(MasterList::GetTeam(20)->info->name, testing::StartsWith("Mumbai"));
    EXPECT_TRUE(MasterList::GetTeam(23) && MasterList::GetTeam(36));
    // Loading the data must not have logged any complaint.
    EXPECT_THAT(sandbox.log, testing::IsEmpty());
}

TEST_F(ShippedLeagues, FieldProperSides) {
    for (const League& league : MasterList::masterList->leagues) {
        for (const auto& team : league.teams) {
            const TeamInfo& info = *team->info;
            SCOPED_TRACE(info.name);
            // If two teams used one id, the database could hold just one of them, and the other
            // would fail here.
            EXPECT_EQ(MasterList::GetTeam(info.ID), team) << "shares its id";

            std::vector<const DCricketer*> cards = info.GetDCricketers();
            EXPECT_GE(cards.size(), 12u);
            EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), cards.size());
            // The squad is cut to the players who take the field, after the checks on its full
            // size and on repeated cards. The keeper must therefore be among the starters and not
            // on the bench.
            cards.resize(TeamInfo::kPlayersInSide);
            EXPECT_EQ(std::ranges::count(cards, info.keeperID, &DCricketer::index), 1);
            // In a side of eleven, at most six batters leave five others to bowl.
            EXPECT_LE(std::ranges::count_if(cards, &DCricketer::IsBatter), 6) << "needs five bowlers";
            EXPECT_TRUE(std::none_of(cards.begin(), cards.begin() + 7, std::mem_fn(&DCricketer::IsBowler)));
        }
    }
}

TEST_F(ShippedLeagues, ChargeMoreForStrongerSidesAndLetANewPlayerIn) {
    for (const League& league : MasterList::masterList->leagues) {
        if (!league.isListed) continue;
        // Sorting a copy leaves the league's own order alone, which matters because its first team
        // has a role of its own in starting a tournament.
        auto teams = league.teams;
        std::ranges::sort(teams, {}, [](const auto& team) { return team->info->CalculateOverall(); });
        // With the teams ordered by strength, costs may stay level or rise but not fall. The first
        // team is then also the cheapest, so it is the one compared with 100.
        EXPECT_TRUE(std::ranges::is_sorted(teams, {}, [](const auto& team) { return team->info->cost; }))
            << league.name;
        EXPECT_LE(teams.front()->info->cost, 100) << league.name;
    }
}

TEST_F(ShippedLeagues, StartATournamentWithTheirFirstSideStandingInForThePlayers) {
    for (const League& league : MasterList::masterList->leagues) {
        const auto pool = league.pool->NewPool();
        ASSERT_TRUE(pool->Load()) << league.name;
        // No team has been chosen for this pool, so Load has to fill in the league's first one.
        EXPECT_EQ(pool->myTeam, league.teams.front()->info) << league.name;
    }
}

TEST_F(ShippedLeagues, HaveADistinctPictureForEveryLeagueTeamAndCountry) {
    std::vector<std::string> pictures;
    for (const League& league : MasterList::masterList->leagues) pictures.push_back(league.logo);
    for (const auto& [id, team] : MasterList::teamDatabase) pictures.push_back(team->logoSprite);
    for (int i = 0; i < DCricketer::kNationalityCount; ++i)
        pictures.push_back(FlagPicture(DCricketer::eNationality(i)));

    std::set<std::string> seen;
    for (const std::string& picture : pictures) {
        const auto bitmap = engine::Bitmap::FromAsset(picture, {48, 48});
        // The sampled point lies on the centre line, a third of the way down, and must be nearly
        // opaque, so a blank picture fails.
        EXPECT_GT(bitmap.At(24, 16).a, 0.9f) << picture;
        // The set compares the drawn pixels as PNG data, so two different names that give the same
        // picture also count as a repeat.
        EXPECT_TRUE(seen.insert(bitmap.ToPng()).second) << picture;
    }
}

}  // namespace
