/*
 * Tests signing in to the games service, uploading what was earned before that, and the daily
 * leaderboard. The SignIn tests run against the local service and look at the follow-up script,
 * the failure object and the stored preference. The DailyBoard tests feed in scores whose tags
 * carry the details of an innings, and read back the texts of the rows. Answers arrive some time
 * after the request, so the tests let time run before checking.
 */
#include <gmock/gmock.h>

#include "data/download_teams_data.h"
#include "data/master_list.h"
#include "platform/data_folder.h"
#include "platform/local_games_service.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "services/games/world_t20_leaderboard.h"
#include "services/google_play_games_functions.h"
#include "services/gpg_str.h"
#include "support/stage.h"

namespace {

using platform::GamesService;
using platform::LocalGamesService;
using Row = UI_WorldT20BatterStats;
using testing::ElementsAre;

struct TriggerCount : engine::Component {
    void Trigger() override { ++count; }
    int count = 0;
};

class SignIn : public testing::Test, public test::Stage {
protected:
    SignIn() {
        games.script = script;
        games.scriptUnsuccessfull = failure;
        failure.SetActive(false);
        RunFrames();
    }

    // Members are set up in the order of declaration, so the service is installed before the
    // component that uses it exists. The script and the failure object come later and are attached
    // in the constructor's body.
    LocalGamesService& service = platform::Install<GamesService, LocalGamesService>();
    GooglePlayGamesFunctions& games = Add().Add<GooglePlayGamesFunctions>();
    TriggerCount& script = Add().Add<TriggerCount>();
    engine::Object& failure = Add();
};

TEST_F(SignIn, SucceedsAtFirstAndIsNoFailureWhenRepeated) {
    games.SignInAutomatically();
    RunSeconds(0.5f);
    EXPECT_TRUE(PlayerData::signedInToGoogle);
    games.SignIn();
    RunSeconds(0.5f);
    EXPECT_FALSE(failure.IsActive());
    // Signing in again while signed in still runs the script, once for each call.
    EXPECT_EQ(script.count, 2);
}

TEST_F(SignIn, AFailureTurnsAutomaticAttemptsOffUntilOneByHandSucceeds) {
    // A folder in the place of the service's database file keeps it from being opened, so signing
    // in fails.
    const auto blocked = platform::DeviceFolder() / "games-service.sqlite";
    std::filesystem::create_directories(blocked);
    games.SignInAutomatically();
    RunSeconds(0.5f);
    EXPECT_TRUE(failure.IsActive());
    EXPECT_EQ(script.count, 0);

    std::filesystem::remove(blocked);
    // Nothing stands in the way any more, but the earlier failure has turned automatic attempts
    // off. The script runs all the same, so the game goes on without signing in.
    games.SignInAutomatically();
    RunSeconds(0.5f);
    EXPECT_FALSE(PlayerData::signedInToGoogle);
    EXPECT_EQ(script.count, 1);

    games.SignIn();
    // The component is gone before the answer arrives; the result must be recorded even so.
    games.Self().Destroy();
    RunFrames();
    EXPECT_TRUE(PlayerData::signedInToGoogle);
    // The default of -1 tells a stored 0 from a preference that was never written.
    EXPECT_EQ(platform::Prefs().GetInt("AutoSignInDisabled", -1), 0);
}

TEST_F(SignIn, UploadsWhatWasEarnedWhileSignedOut) {
    PlayerData::SetupNewPlayerSave();
    PlayerData::statistics->highestScore = 88;
    PlayerData::statistics->highestScoreCricketer = 17;
    PlayerData::statistics->highestScoreBalls = 42;
    // Earned while signed out, so it can reach the service only through the sign-in below.
    PlayerData::SetAchievement(true, GPGStr::ach_Fifty, 100);
    games.script = Add().Add<BestScoreUpload>();
    games.SignIn();
    RunSeconds(0.5f);

    EXPECT_EQ(service.Progress("ach_Fifty"), 1);
    // The tag joins the cricketer and the balls faced, 17 and 42; the second field of the score is
    // left open.
    EXPECT_THAT(service.BestScore("leaderboard_CWC_HighestBatterScore", platform::TimeSpan::AllTime),
                testing::Optional(testing::FieldsAre(88, testing::_, "17-42")));
}

/// A service with more players than one; the last is the local one.
struct CrowdedService : LocalGamesService {
    void LoadScores(const platform::ScoreQuery& query,
                    std::function<void(const platform::ScorePage&)> done) override {
        platform::ScorePage page{query.leaderboard, scores};
        if (!scores.empty()) page.playerScore = scores.back();
        // The page and the callback are captured by copy, because this call has returned by the
        // time the answer is given.
        Later([=] { done(page); });
    }
    std::vector<platform::Score> scores;
};

class DailyBoard : public testing::Test, public test::Stage {
protected:
    DailyBoard() { LoadGameData(); }

    Row& AddRow(engine::Object& parent) {
        auto& row = parent.AddChild("row").Add<Row>();
        for (auto* text : {&row.lastname, &row.score, &row.strikerate})
            *text = row.Self().AddChild("text").Add<engine::Text>();
        row.teamLogo = row.Self().Add<engine::Image>();
        return row;
    }

    /// The scores on show: the leading rows, the grid's, then the player's own.
    std::vector<std::string> Open(bool withGrid) {
        auto& board = Add().Add<WorldT20Leaderboard>();
        for (auto& row : board.batterStats) row = AddRow(board.Self());
        if (withGrid) board.gridLayoutMassiveList = board.Self().AddChild("grid");
        // Being in front means coming last among the children, so the walk below reaches the
        // player's own score after the grid.
        board.batterStats[WorldT20Leaderboard::kOwn]->Self().MoveToFront();
        RunSeconds(0.3f);
        std::vector<std::string> shown;
        for (const Row* row : board.Self().GetAllInChildren<Row>()) {
            if (row->Self().IsActive()) shown.push_back(row->score->text);
        }
        return shown;
    }
};

TEST_F(DailyBoard, ListsPlacesAndThePlayersOwnScore) {
    auto& service = platform::Install<GamesService, CrowdedService>();
    EXPECT_THAT(Open(true), ElementsAre());
    service.scores = {{90, "a", "1-40-1"}};
    EXPECT_THAT(Open(true), ElementsAre("90 (40)", "90 (40)"));
    service.scores = {{90, "a", "1-40-1"}, {70, "b", "2-30-1"}, {60, "c", "junk"}, {50, "me", "3-20-1"}};
    // Two leading rows, then the grid with places three and four, then the player's own score
    // again. The unreadable tag in third place keeps its row but leaves the text empty. Without a
    // grid only the leading two and the own score remain.
    EXPECT_THAT(Open(true), ElementsAre("90 (40)", "70 (30)", "", "50 (20)", "50 (20)"));
    EXPECT_THAT(Open(false), ElementsAre("90 (40)", "70 (30)", "50 (20)"));
}

TEST_F(DailyBoard, ARowShowsItsTagOrStaysUnfilled) {
    // A tag reads cricketer, balls, team, with optional extras. 52 runs off 31 balls give 52 / 31
    // * 100 = 167.74, and 0 balls give no rate. Too few parts, a name or an unknown number for the
    // cricketer, or a level in the wrong case leave the whole row unfilled.
    const struct {
        const char *tag, *score, *strikeRate;
    } cases[] = {
        {"17-31-5", "52 (31)", "S/R: 167.74"},
        {"17-31-5-6-2-Legend", "52 (31)", "S/R: 167.74"},
        {"17-0-5-Amateur", "52 (0)", ""},
        {"17-31-5-legend", "", ""},
        {"17-31", "", ""},
        {"Smith-31-5", "", ""},
        {"668-31-5", "", ""},
    };
    for (const auto& c : cases) {
        Row& row = AddRow(engine::Scenes::Root());
        RunFrames();
        row.SetData("You", {52, "me", c.tag});
        RunSeconds(0.2f);
        // An empty expected score marks a rejected tag, for which the name and the logo must stay
        // empty as well.
        const bool filled = *c.score;
        EXPECT_EQ(row.score->text, c.score) << c.tag;
        EXPECT_EQ(row.strikerate->text, c.strikeRate) << c.tag;
        EXPECT_EQ(row.lastname->text, filled ? DownloadTeamsData::MakeCricketer(17)->lastName : "");
        EXPECT_EQ(row.teamLogo->picture, filled ? MasterList::GetTeam(5)->logoSprite : "");
    }
    // Tags that cannot be read are passed over without a log entry.
    EXPECT_THAT(log, testing::IsEmpty());
}

}  // namespace
