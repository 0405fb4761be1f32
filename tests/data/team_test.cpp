/*
 * Feeds short texts to the roster, team and league readers and checks the records, lookups and
 * error messages that come out. The Teams fixture loads a roster of twelve first, because squads
 * name their players by id. Each test then builds its teams from text and loads them. The last two
 * tests need no fixture: one reads league tables directly, the other runs the loading components
 * frame by frame.
 */
#include "data/team.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "competitions/tournament_save_data.h"
#include "data/master_list.h"
#include "data/setup_master_team_list.h"
#include "data/teams_data.h"
#include "support/stage.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kNameRow = "Name,Tigers,id,7,keeper,5,cost,450\n";
const std::string kSquadRow = "BattingOrder,1,2,3,4,5,6,7,8,9,10,11\n";

class Teams : public testing::Test {
protected:
    /// Twelve players, the last of them the best at everything.
    Teams() {
        // The position in these lists plus 1 is the player's id. The figures are unsorted so that
        // the best batters and bowlers have to be picked out.
        const int batting[] = {25, 90, 85, 80, 75, 70, 65, 66, 40, 35, 30, 99};
        const int bowling[] = {75, 20, 25, 30, 35, 40, 65, 67, 69, 71, 73, 99};
        std::string text = "header\n";
        for (int i = 0; i < 12; ++i)
            text += fmt::format("{},A,B,,R,{},Rmed,{},1,India,1\n", i + 1, batting[i], bowling[i]);
        DownloadTeamsData::DownloadFromFile({"roster", text});
    }

    // Only stores the text; parsing and its errors wait for Load. The asset name is the prefix of
    // the expected messages.
    static std::shared_ptr<Team> Make(std::string text) {
        auto team = std::make_shared<Team>();
        team->teamDataFile = {"tigers", std::move(text)};
        return team;
    }

    // Members are built before the constructor's body runs, so the sandbox is in place when the
    // roster is loaded.
    test::Sandbox sandbox;
};

TEST_F(Teams, LoadFromTheirTextAndRateTheBestOfTheFirstEleven) {
    // Mixes padded cells, both kinds of line ending, a blank line and a squad split over two rows.
    // The later row with Lions must not replace the first name.
    const auto team = Make(
        "Name, Tigers ,id, 7,keeper,5,cost,450\r\n "
        "Name,Lions\n\nBattingOrder,1,2,3,4,5,6\r\nBattingOrder,7,8,9,10,11,12");
    team->Load(false);
    TeamInfo& info = *team->info;
    EXPECT_EQ(std::tuple(info.name, info.ID, info.keeperID, info.cost), std::tuple("Tigers", 7, 5, 450));
    // The seven best of the first eleven: 90 + 85 + 80 + 75 + 70 + 66 + 65 = 531. For bowling, the
    // six best make 420, hence 70. Player 12, with 99 in both, must not count.
    EXPECT_FLOAT_EQ(info.battingSkill, 531.f / 7);
    EXPECT_FLOAT_EQ(info.bowlingSkill, 70);
    // The overall figures are cut, not rounded: 531 / 7 is about 75.9 and gives 75.
    EXPECT_EQ(std::tuple(info.GetBatOvr(), info.GetBowlOvr(), info.GetOvr()), std::tuple(75, 70, 72));
    EXPECT_EQ(team->GetPlayer(0)->id, 1);
    EXPECT_EQ(team->GetPlayerFromID(12), team->GetPlayer(11));
    EXPECT_EQ(team->GetPlayerFromID(13), nullptr);
    // An unknown id gives null, while a position past the end throws.
    EXPECT_THROW(team->GetPlayer(12), std::out_of_range);

    team->SortPlayers();
    EXPECT_EQ(std::pair(team->GetPlayer(0)->id, team->GetPlayer(11)->id), std::pair(12, 1));
}

TEST_F(Teams, ReloadFromAGivenListWithoutTouchingEarlierRecords) {
    const auto team = Make(kNameRow + kSquadRow);
    const auto ids = std::make_shared<std::vector<int>>(std::vector{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    // The team keeps the shared list itself, so the change to its front below takes effect at the
    // next Load(true). With true, this list replaces the squad in the text.
    team->LoadPlayerIDs(ids);
    team->Load(true);
    // Holds on to the first record. Load has to make a new one, or this would show player 12 as
    // well.
    const auto earlier = team->info;

    ids->front() = 12;
    team->Load(true);
    EXPECT_EQ(team->GetPlayer(0)->id, 12);
    EXPECT_EQ(earlier->cricketers[0]->id, 11);

    // Ten ids are too few for a squad.
    ids->pop_back();
    EXPECT_THROW(team->Load(true), std::out_of_range);
}

TEST_F(Teams, SayWhereTheirTextIsMalformed) {
    // Messages start with the asset's name and the line at fault. A short squad has no line
    // number, since it concerns the text as a whole. The trailing comma in the third case makes an
    // empty cell.
    const struct {
        std::string text, error;
    } cases[] = {{"Name,Tigers,id,7,keeper,5,cost\n" + kSquadRow, "tigers:1: expected at least 8 cells"},
                 {"Name,Tigers,id,seven,keeper,5,cost,1\n" + kSquadRow, "tigers:1: \"seven\""},
                 {kNameRow + kSquadRow + "BattingOrder,12,", "tigers:3: \"\""},
                 {kNameRow + kSquadRow + "BattingOrder,13", "tigers:3: the roster has no player 13"},
                 {kNameRow + "BattingOrder,1,2,3,4,5,6,7,8,9,10", "tigers: lists only 10"},
                 {"", "tigers: lists only 0"}};
    for (const auto& c : cases)
        EXPECT_THAT([&] { Make(c.text)->Load(false); }, ThrowsMessage<DataError>(HasSubstr(c.error)));
}

TEST_F(Teams, AreFiledOnceAndTheFirstWithAnIdWins) {
    const auto first = Make(kNameRow + kSquadRow), second = Make(kNameRow + kSquadRow);
    const auto list = std::make_shared<MasterTeamList>();
    list->leagues.emplace_back().teams = {first, second};
    list->leagues.back().name = "Cup";
    const auto save = TournamentData::saveData = std::make_shared<TournamentSaveData>();

    SetupMasterTeamList::SetupMasterList(list);
    // The second call must change nothing, although its list is empty.
    SetupMasterTeamList::SetupMasterList(std::make_shared<MasterTeamList>());
    EXPECT_EQ(MasterList::masterList, list);
    EXPECT_EQ(MasterList::GetTeam(7), first);
    EXPECT_EQ(second->info->ID, 7);
    EXPECT_EQ(MasterList::GetTeam(8), nullptr);
    EXPECT_EQ(TournamentData::saveData, save);

    // The lookup is case-sensitive: the league is called Cup. A miss gives null and a log line.
    EXPECT_EQ(list->GetLeagueFromName("cup"), nullptr);
    EXPECT_EQ(list->GetLeagueFromID(3), nullptr);
    EXPECT_THAT(sandbox.log,
                testing::ElementsAre("Couldn't find League called cup", "Couldn't find League with ID 3"));
}

TEST(LeagueTable, SaysWhereItIsMalformed) {
    const std::string teams = "header\nindia,1D6FE0,1549A8,FF8A1F,FFFFFF,0\n";
    const struct {
        std::string league, moreTeams, error;
    } cases[] = {{"1,1,2,2,10,1,india atlantis", "", "leagues:2: unknown team \"atlantis\""},
                 {"0,1,2,2,10,1,india india", "", "leagues:2: expected at least 1"},
                 {"1,1,2,2,10,1,", "", "leagues:2: a group has more qualifiers than teams"},
                 {"1,1,3,2,10,1,india india india", "", "leagues:2: a knockout needs"},
                 {"1,1,2,2,10,1,india india", "nepal,C81E48,navy,2F5BE0,FFFFFF,0",
                  "teams:3: \"navy\" is not a colour"}};
    for (const auto& c : cases) {
        const TextAsset leagues{"leagues", "header\n1,Cup,Cup,cup,1,1," + c.league + ",Tagline"};
        EXPECT_THAT(
            [&] {
                MasterTeamList::Read(leagues, {"teams", teams + c.moreTeams});
            },
            ThrowsMessage<DataError>(HasSubstr(c.error)));
    }
}

TEST(TeamsData, AnnouncesTheRosterAFrameAfterParsingIt) {
    test::Stage stage;
    engine::Object& loader = stage.Add();
    loader.Add<TeamsData>();
    loader.Add<SetupMasterTeamList>();

    // Stops after the frame in which the data arrives, so that the next check sees the state just
    // before the set-up. The limit of five keeps a failed load from looping forever.
    for (int frame = 0; frame < 5 && !DownloadTeamsData::hasDownloadedData; ++frame) stage.RunFrames();
    ASSERT_TRUE(DownloadTeamsData::hasDownloadedData);
    EXPECT_FALSE(SetupMasterTeamList::isSetup);

    stage.RunFrames();
    EXPECT_TRUE(SetupMasterTeamList::isSetup);
    EXPECT_TRUE(MasterList::GetTeam(1) && TournamentData::saveData);
}

}  // namespace
