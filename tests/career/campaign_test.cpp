/*
 * Covers the career ladder from its CSV table to the matches it starts: parsing, difficulty and
 * card rules, progress after a win, drawing of sides and packs, and spending of tokens. Most tests
 * share a fixture holding a campaign set up for club 50. Matches and teams pass through static
 * members of Campaign and MatchData, so a test reads the outcome of the latest StartMatch there.
 * Draws depend on chance, which is why several tests repeat them many times.
 */
#include "career/campaign.h"

#include <gmock/gmock.h>

#include <set>

#include "career/daily_challenge_system.h"
#include "career/free_agent_packs.h"
#include "career/widgets/team_cards.h"
#include "competitions/tournament_save_data.h"
#include "data/master_list.h"
#include "engine/base/assets.h"
#include "support/sandbox.h"

namespace QN {
namespace {

using namespace testing;
using Attribute = DCricketer::eAttribute;
using Difficulty = Match::DifficultyMode;

// The defaults serve attributes that need neither a value nor a country, such as Batter or Keeper.
int Count(const Cricketers& pack, Attribute attribute, int value = 0, const char* country = "") {
    return static_cast<int>(std::ranges::count_if(
        pack, [&](const DCricketer* c) { return c->DoesHaveAttribute(attribute, value, country); }));
}

// Combining "at least overall" with "less than overall + 1" selects exactly that rating. It throws
// if nobody has it. Tests compare the addresses of its results, so repeated calls must give the
// same player.
const DCricketer& Rated(int overall) {
    return *DCricketer::GetDCricketersByAttributes(
                {{Attribute::OverallGreaterEqual, overall}, {Attribute::OverallLess, overall + 1}})
                .at(0);
}

class CampaignTest : public Test {
protected:
    CampaignTest() {
        // Setup picks players from the loaded data, so loading has to come first.
        LoadGameData();
        campaign.Setup(50);
    }

    // WonMatch takes no argument: it judges the match held in the static currentMatch, which must
    // therefore be set beforehand.
    void Win(int season, int match) {
        Campaign::currentMatch = campaign.GetMatch(season, match);
        campaign.WonMatch();
    }
    std::pair<int, int> Progress() const { return {campaign.season, campaign.seasonMatch}; }

    test::Sandbox sandbox;
    Campaign campaign;
};

TEST(CampaignTable, SkipsHeadersAndGathersASeasonsRows) {
    // The rows are out of order, one ends in a carriage return, and a blank line lies between
    // them. Fields are stored in a different order from the columns: in the first row the columns
    // -1 and 60 come out as 60 and -1, and the 2 and 3 around TRUE also change places. Empty
    // columns become 0, false or no difficulty.
    const CampaignData table(
        {"t.csv",
         "season,match\n0,0,50,-1,60,Legend,1200,2,TRUE, 3\r\n\n1,0,1,,70,,,,,\n0,1,1,5,61,,,,false,"});
    ASSERT_EQ(table.seasons.size(), 2u);
    ASSERT_EQ(table.seasons[0].matches.size(), 2u);
    EXPECT_THAT(table.seasons[0].matches[0],
                FieldsAre(0, 0, 50, 60, -1, Difficulty::Legend, 1200, 3, true, 2));
    EXPECT_THAT(table.seasons[1].matches[0], FieldsAre(0, 1, 1, 70, 0, std::nullopt, 0, 0, false, 0));
}

TEST(CampaignTable, AMalformedRowIsRefusedWithItsLine) {
    for (const std::string row : {"0,0,1,5,60", "0,0,1,5,x,,,,,", "0,0,1,5,60,Easy,,,,", "0,0,1,5,60,,,,yes,",
                                  "1,0,1,5,60,,,,,", "-1,0,1,5,60,,,,,", "0,1,1,5,60,,,,,"}) {
        EXPECT_THAT(
            [&] {
                CampaignData({"t.csv", "header\n" + row});
            },
            ThrowsMessage<DataError>(HasSubstr("t.csv:2")))
            << row;
    }
}

TEST(CampaignRules, DifficultyStarsAndCardFacesFollowTheRating) {
    // Against an own rating of 70, a weaker opponent is Amateur, one up to three points better is
    // Professional, and four points better is Legend.
    const std::pair<int, Difficulty> opponents[] = {{69, Difficulty::Amateur},
                                                    {70, Difficulty::Professional},
                                                    {73, Difficulty::Professional},
                                                    {74, Difficulty::Legend}};
    for (const auto& [theirs, difficulty] : opponents)
        EXPECT_EQ(CalculateDifficulty(70, theirs), difficulty) << theirs;

    for (const auto& [overall, stars] : {std::pair{29, 0}, {30, 1}, {64, 3}, {80, 4}, {97, 5}, {100, 5}})
        EXPECT_EQ(UI_TeamInfo::LitStars(overall), stars) << overall;

    const CardsObject cards;
    // The ratings sit at the edges between faces: 92 is an all-star while 91 is a rare gold, and
    // 88 is still rare while 87 is a plain gold.
    const std::pair<int, std::string> faces[] = {
        {92, cards.spAllstar},    {91, cards.spGoldRare}, {88, cards.spGoldRare},   {87, cards.spGold},
        {83, cards.spSilverRare}, {81, cards.spSilver},   {74, cards.spBronzeRare}, {69, cards.spBronze}};
    for (const auto& [overall, face] : faces) {
        EXPECT_EQ(cards.GetCard(overall, false), face) << overall;
        EXPECT_TRUE(engine::AssetExists(face)) << face;
    }
    // The second argument overrides the rating, so even a 50 gets the legend face.
    EXPECT_EQ(cards.GetCard(50, true), cards.spLegend);
}

TEST_F(CampaignTest, OnlyAWinOfTheNextMatchMovesTheLadderOn) {
    // Match 11 is the last of a season's twelve, so the earlier ones count as won. Of those, only
    // matches marked replayable in the table can be played again, and only in a season already
    // reached.
    campaign.seasonMatch = 11;
    EXPECT_FALSE(campaign.IsPlayable(campaign.GetMatch(0, 0)));
    EXPECT_TRUE(campaign.IsPlayable(campaign.GetMatch(0, 1))) << "replayable";
    EXPECT_FALSE(campaign.IsPlayable(campaign.GetMatch(1, 1))) << "replayable, but not reached";

    // Winning a replay leaves the progress where it was; only the win of match 11 moves on to
    // season 1, match 0.
    Win(0, 1);
    EXPECT_EQ(Progress(), std::pair(0, 11));
    EXPECT_FALSE(Campaign::finishedSeason);
    Win(0, 11);
    EXPECT_EQ(Progress(), std::pair(1, 0));
    EXPECT_TRUE(Campaign::finishedSeason);
    EXPECT_FALSE(Campaign::finishedCampaign);

    const int last = static_cast<int>(CampaignData::BuiltIn().seasons.size()) - 1;
    // Jumps to the final match of the ladder. There is no season to follow, so the season stays at
    // the last one and only the match number returns to 0.
    campaign.season = last;
    campaign.seasonMatch = 11;
    Win(last, 11);
    EXPECT_EQ(Progress(), std::pair(last, 0));
    EXPECT_TRUE(Campaign::finishedCampaign);
}

TEST_F(CampaignTest, EveryStartingElevenIsAWholeSideOfModestPlayers) {
    // A single draw could meet the guarantees by luck, so the check is repeated over fifty
    // careers.
    for (int career = 0; career < 50; ++career) {
        campaign.Setup(49);
        const Cricketers side = campaign.squad.GetDCricketers();
        // The set holds pointers, so a size of 11 means that no player was drawn twice.
        EXPECT_EQ(std::set(side.begin(), side.end()).size(), 11u);
        EXPECT_EQ(Count(side, Attribute::OverallLess, 63), 11);
        EXPECT_GE(Count(side, Attribute::Batter), 5);
        EXPECT_GE(Count(side, Attribute::Bowler), 5);
        EXPECT_GE(Count(side, Attribute::Country, 0, "India"), 4);
        // The side is listed from the best batter down, with equal ratings allowed.
        EXPECT_TRUE(std::ranges::is_sorted(side, std::greater{}, &DCricketer::BatOverall));
        EXPECT_TRUE(DCricketer::GetByIndex(campaign.GetTeam().info->keeperID)->isKeeper);
    }
}

TEST_F(CampaignTest, AMatchIsAPoolOfOneFixtureAgainstDrawnOpponents) {
    campaign.season = 5;
    campaign.StartMatch({.targetOvr = 70, .useIndiaQuota = true});

    const Cricketers opponents = Campaign::theirTeamTeam->info->GetDCricketers();
    // A target of 70 gives opponents rated 65 to 72: all eleven are at least 65 and all are below
    // 73.
    EXPECT_EQ(Count(opponents, Attribute::OverallGreaterEqual, 65), 11);
    EXPECT_EQ(Count(opponents, Attribute::OverallLess, 73), 11);
    EXPECT_GE(Count(opponents, Attribute::Country, 0, "India"), 4);
    // The opposing club's ID is recorded in the season's list under the match's position, here 0.
    EXPECT_THAT(campaign.seasonMatchTeams[0], AllOf(Ge(51), Le(56), Eq(Campaign::theirTeam->team->ID)));

    const TournamentPool& pool = *TournamentData::saveData->tournament;
    EXPECT_EQ(pool.name, "squad");
    EXPECT_EQ(pool.overs, 10);
    EXPECT_EQ(pool.difficulty, Difficulty::Legend);
    EXPECT_THAT(pool.groups.at(0)->matches, ElementsAre(MatchData::match));
    EXPECT_EQ(MatchData::match->chasing, Campaign::myTeam);
    EXPECT_TRUE(Campaign::setTeams);
    // The comparison is by pointer: the career's side must be an object of its own, or changing
    // its players would change the club in the registry.
    EXPECT_NE(MasterList::GetTeam(50)->info, Campaign::myTeam->team)
        << "the registry's club keeps its players";

    // The quota applies up to an opponent rating of 79 and ends at 80.
    EXPECT_TRUE(MatchRequest::For({.opponentOverall = 79}).useIndiaQuota);
    EXPECT_FALSE(MatchRequest::For({.opponentOverall = 80}).useIndiaQuota);
}

TEST_F(CampaignTest, ADrawThatNobodyFitsGivesUpCountryThenFloorThenRole) {
    const int weakest = 52;
    const auto fitting = [](std::vector<AttributeStruct> filters) {
        return static_cast<int>(DCricketer::GetDCricketersByAttributes(filters).size());
    };
    // The upper limit of a draw is exclusive. A limit of 101 with a good range of 10 therefore
    // puts the floor for good players at 91.
    const AttributeStruct top{Attribute::OverallGreaterEqual, 91};
    // Nobody from Nepal reaches 91, so a draw that insisted on the country could not be filled.
    // Dropping the country still yields five players at the floor.
    ASSERT_EQ(fitting({top, {Attribute::Country, 0, "Nepal"}}), 0);
    const Cricketers stars = DrawPack({5, 101, 5, 10, "Nepal", 2}, {});
    EXPECT_EQ(Count(stars, Attribute::OverallGreaterEqual, 91), 5);

    // Fewer than eight keepers reach 91. The floor gives way before the role, so all eight drawn
    // are keepers, whatever their rating.
    ASSERT_LT(fitting({top, {Attribute::Keeper}}), 8);
    const Cricketers keepers =
        DrawPack({.maxPlayers = 8, .maxOverall = 101, .guaranteeGood = 8, .goodRange = 10, .keepers = 8}, {});
    EXPECT_EQ(Count(keepers, Attribute::Keeper), 8);

    // This is everyone rated 52 or lower. Asking for that many keepers makes the role give way
    // too, but the upper limit never does: one player more than exist below it throws.
    const int few = fitting({{Attribute::OverallLess, weakest + 1}});
    EXPECT_THAT(DrawPack({.maxPlayers = few, .maxOverall = weakest + 1, .keepers = few}, {}), SizeIs(few));
    EXPECT_THROW(DrawPack({.maxPlayers = few + 1, .maxOverall = weakest + 1}, {}), std::runtime_error);
}

TEST_F(CampaignTest, ADrawAvoidsTheSquadUntilNobodyElseIsLeft) {
    const Cricketers weakest = DCricketer::GetDCricketersByAttributes({{Attribute::OverallLess, 53}});
    Squad squad;
    // The squad takes every one of the weakest but the first. A pack of two must then start with
    // that one and fill its second place from the squad.
    squad.AddDCricketers({weakest.begin() + 1, weakest.end()});
    const Cricketers pack = DrawPack({.maxPlayers = 2, .maxOverall = 53}, squad);
    EXPECT_THAT(pack, ElementsAre(weakest[0], Ne(weakest[0])));
}

TEST_F(CampaignTest, NoOpponentFieldsAPlayerOfTheSquad) {
    for (int career = 0; career < 40; ++career) {
        campaign.Setup(50);
        for (const int season : {0, 1}) {
            campaign.StartMatch(MatchRequest::For(campaign.GetMatch(season, 0)));
            for (const DCricketer* opponent : Campaign::theirTeamTeam->info->GetDCricketers())
                EXPECT_FALSE(campaign.squad.HasCricketer(opponent->index))
                    << opponent->FullName() << " in career " << career << ", season " << season;
        }
    }
}

TEST_F(CampaignTest, TokensCountUpAndASwapSpendsThemAndRebuildsTheTeam) {
    const DCricketer &star = Rated(90), &other = Rated(70);
    Squad& squad = campaign.squad;
    // The star's second token raises the count of the existing entry instead of adding another,
    // and entries keep the order in which they first appeared.
    for (int id : {star.index, other.index, star.index}) squad.AddPlayerToken(id);
    EXPECT_THAT(squad.playerTokens, ElementsAre(Squad::Tokens{star.index, 2}, Squad::Tokens{other.index, 1}));
    // The star's 90 lies above the range and the other's 70 is on its lower edge, which counts as
    // inside. Raising that edge to 71 leaves nobody, and the result is null.
    EXPECT_EQ(squad.GetRandomToken(70, 89), &other);
    EXPECT_EQ(squad.GetRandomToken(71, 89), nullptr);

    const int before = campaign.GetOverall();
    // The list is temporary, but it holds pointers to the registry's players, so the reference
    // outlives it.
    const DCricketer& leaver = *squad.GetDCricketers()[5];
    campaign.SwapPlayer(star, leaver);
    EXPECT_THAT(squad.players, AllOf(SizeIs(11), Not(Contains(leaver.index))));
    // The swap used up both of the star's tokens, so the whole entry is gone.
    EXPECT_FALSE(squad.ContainsToken(star));
    EXPECT_EQ(Campaign::myTeam->team->cricketers.back()->id, star.index);
    EXPECT_GT(campaign.GetOverall(), before);
    EXPECT_THROW(campaign.SwapPlayer(other, leaver), std::invalid_argument);
}

TEST_F(CampaignTest, PacksKeepToTheirTierAndSortCollectedPlayersLast) {
    // The last number is how many of a pack's three players must reach the tier's lowest rating.
    // Silver promises only one; the other two may be weaker.
    const struct {
        eFreeAgentPack tier;
        int lowest, highest, good;
    } tiers[] = {{eFreeAgentPack::Legendary, 0, 100, 3},
                 {eFreeAgentPack::Allstar, 91, 100, 3},
                 {eFreeAgentPack::Gold, 83, 90, 3},
                 {eFreeAgentPack::Silver, 74, 82, 1},
                 {eFreeAgentPack::Bronze, 35, 73, 3}};
    for (const auto& [tier, lowest, highest, good] : tiers) {
        SCOPED_TRACE(ToString(tier));
        EXPECT_THAT(PackRange(tier), FieldsAre(lowest, highest));
        for (int draw = 0; draw < 40; ++draw) {
            const Cricketers pack = DrawFreeAgentPack(tier, {}, 1);
            // New players stay below the tier's highest rating, so a silver pack drawn for an
            // empty squad holds nobody rated 82.
            EXPECT_EQ(Count(pack, Attribute::OverallLess, highest), 3);
            EXPECT_GE(Count(pack, Attribute::OverallGreaterEqual, lowest), good);
        }
    }

    Squad squad;
    squad.AddPlayerToken(Rated(82).index);
    squad.AddPlayerToken(Rated(60).index);
    // With a last argument of 1 a player whose tokens are already held joins the pack, and with 0
    // none does. The held 82 fits silver's range of 74 to 82; the held 60 does not.
    EXPECT_THAT(DrawFreeAgentPack(eFreeAgentPack::Silver, squad, 1), Contains(&Rated(82)));
    EXPECT_THAT(DrawFreeAgentPack(eFreeAgentPack::Silver, squad, 0), Not(Contains(&Rated(82))));

    Cricketers pack = {&Rated(82), &Rated(90), &Rated(60), &Rated(70)};
    SortPack(pack, squad);
    // Players without tokens come first and collected ones after them, each group rising by
    // rating: 70 and 90, then 60 and 82.
    EXPECT_THAT(pack, ElementsAre(&Rated(70), &Rated(90), &Rated(60), &Rated(82)));
}

TEST_F(CampaignTest, EveryShippedMatchFindsOpponentsOfItsStrength) {
    const auto& seasons = CampaignData::BuiltIn().seasons;
    // The three daily challenges join the ladder's matches so that the same checks cover both.
    std::vector<CampaignMatch> matches = {
        DailyChallengeSystem::Against(DailyChallengeSystem::kIntroOverall),
        DailyChallengeSystem::Against(DailyChallengeSystem::kBronzeOverall),
        DailyChallengeSystem::Against(DailyChallengeSystem::kSilverOverall)};
    EXPECT_GE(seasons.size(), 10u);
    for (const CampaignSeason& season : seasons) {
        EXPECT_EQ(season.matches.size(), 12u);
        matches.insert(matches.end(), season.matches.begin(), season.matches.end());
    }
    EXPECT_TRUE(campaign.HasEnoughOverallToPlayMatch(campaign.GetNextMatch()));

    for (const CampaignMatch& match : matches) {
        SCOPED_TRACE(std::to_string(match.season) + "-" + std::to_string(match.index));
        campaign.StartMatch(MatchRequest::For(match));
        const Cricketers side = Campaign::theirTeamTeam->info->GetDCricketers();
        EXPECT_EQ(std::set(side.begin(), side.end()).size(), 11u);
        EXPECT_GE(Count(side, Attribute::Keeper), 1);
        // The opponents are drawn from a range around the wanted rating, so the side's overall is
        // only held to within 8 points.
        EXPECT_NEAR(Campaign::theirTeamTeam->info->GetOvr(), match.opponentOverall, 8);
        EXPECT_GT(MatchData::match->overs, 0);
    }
    // The static still holds the opponents from the loop's last round, the final match of the
    // ladder, which has to be a strong one.
    EXPECT_GE(Campaign::theirTeamTeam->info->GetOvr(), 85);
}

}  // namespace
}  // namespace QN
