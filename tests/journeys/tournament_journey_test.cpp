/*
 * Plays tournaments through the game's own screens, then compares what they show with the game's
 * statics and the profile on disk. PressOn is the basic step: PressOnTo repeats it until a scene
 * is reached, and Open, Begin and PlayMatch build on that. Reopen and RestartFrom start the game
 * again, so that the checks after them see only what was saved. Chase and Situation read the match
 * under way and need one to exist.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "competitions/current_tournament.h"
#include "engine/base/strings.h"
#include "engine/render/text_3d.h"
#include "engine/scene/scene.h"
#include "journey.h"
#include "match/rules/match_referee.h"
#include "platform/files.h"
#include "platform/house_adverts.h"
#include "profile/player_data.h"
#include "profile/profile_file.h"
#include "profile/save_load.h"
#include "services/server_settings.h"

namespace {

using test::BattingStyle;

// A ceiling for Bat well above the 120 balls of a twenty-over chase, so the innings ends before
// the count does.
constexpr int kWholeInnings = 400;

// Has no fields of its own: the helpers share the inherited player and the game's statics, so a
// restart leaves nothing here to reset.
class TournamentJourney : public test::Journey {
protected:
    /// Takes the way forward, if the screen or an advert offers one, or closes a notice of the start-up.
    void PressOn() {
        // "continue" comes first in any scene; "back" counts only on Start, because elsewhere it
        // would undo the way already made.
        if (player.CanTap("continue"))
            player.Tap("continue");
        else if (player.Scene() == "Start" && player.CanTap("back"))
            player.Tap("back");
        // Waits even when nothing could be tapped, so that loading and animations move on between
        // two steps.
        player.Wait(0.1f);
    }

    /// A name that ends in "_" stands for its whole family.
    bool IsIn(const std::string& scene) const {
        // "TOverview_" fits both TOverview_AsiaCup and TOverview_Generic, while "Match" must fit
        // entirely and so is not mistaken for MatchSetup or MatchEnd.
        return scene.ends_with('_') ? player.Scene().starts_with(scene) : player.Scene() == scene;
    }

    // Looks before it presses, so a call made in one of the scenes taps nothing and returns at
    // once.
    void PressOnTo(const std::vector<std::string>& scenes) {
        for (int step = 0; std::ranges::none_of(scenes, [&](const auto& scene) { return IsIn(scene); });
             ++step) {
            // Gives up after 401 presses, which is a little over 40 seconds of waiting, and names
            // only the first of the scenes.
            if (step > 400)
                throw test::DriverError("stuck in " + player.Scene() + " on the way to " + scenes[0]);
            PressOn();
        }
    }

    void PressOnTo(const char* scene) { PressOnTo(std::vector<std::string>{scene}); }

    void Open(const std::string& league) {
        PressOnTo("Menu");
        player.Tap("tournaments");
        player.Tap(league);
    }

    // For a tournament not yet begun, where a side has to be picked; one in progress is entered by
    // Open or Reopen.
    void Begin(const std::string& league, const std::string& team = "team_14") {
        Open(league);
        player.Tap(team);
        PressOnTo("TOverview_");
    }

    void Reopen(const std::string& league) {
        player.Restart();
        Open(league);
    }

    /// From an overview to the next one, or to the tournament's ending.
    void PlayMatch(BattingStyle style) {
        // Goes through whatever lies between overview and match, bats the chase out, and accepts
        // an ending as well as the next overview, since the last match leads to no further one.
        PressOnTo("Match");
        player.Bat(style, kWholeInnings);
        PressOnTo({"TOverview_", "Champions", "Defeat"});
        player.Wait(0.1f);
    }

    void PlayToTheEnd(BattingStyle style) {
        // Stops by itself at an ending; the limit of 12 matches only keeps a tournament that does
        // not end from looping on. Callers therefore check the scene afterwards.
        for (int played = 0; IsIn("TOverview_") && played < 12; ++played) PlayMatch(style);
    }

    // The reference points into the current match, so it must not be kept across a restart.
    static const Inning& Chase() { return *MatchData::match->GetInning(); }

    /// Runs, wickets, balls, and the ids of striker and bowler.
    static std::vector<int> Situation() {
        // Returned as plain numbers, which outlive the match and can be compared after a restart.
        // The balls stand at index 2.
        const BattingStats& card = *Chase().chasingStats;
        return {card.CalculateTotalScore(), card.wicketsFallen, Chase().GetBallsBowled(),
                card.Striker()->myCricketer->id, Chase().defendingStats->GetCurrentBowler()->myCricketer->id};
    }

    static std::string ProfileFile() { return platform::ReadFile(SaveLoad::filePath()); }

    /// Starts the game afresh on that profile, as if it had been stopped when the file looked like this.
    void RestartFrom(const std::string& profile) {
        const std::string path = SaveLoad::filePath();
        // The profile is put in place after the restart, which relies on the new game reading it
        // only once Restart has returned.
        player.Restart();
        platform::ReplaceFile(path, profile);
    }
};

TEST_F(TournamentJourney, TheAsiaCupIsWonAndBookedOnceAndPlayedAgainFromScratch) {
    Begin("AsiaCup");
    EXPECT_EQ(player.Scene(), "TOverview_AsiaCup");
    PlayToTheEnd(BattingStyle::Expert);
    ASSERT_EQ(player.Scene(), "Champions");
    EXPECT_TRUE(player.Shows("Afghanistan"));
    std::set<std::string> shirts;
    // One cricketer's name, in capitals, stands for the whole side: it shows that the winners on
    // the podium wear the chosen team's shirts.
    for (const auto* lettering : engine::Scenes::Root().GetAllInChildren<engine::Text3D>())
        shirts.insert(lettering->text);
    EXPECT_TRUE(shirts.contains(engine::ToUpper(CurrentTournament()->myTeam->cricketers[0]->PrefName())));

    Reopen("AsiaCup");
    PressOnTo("TOverview_");
    // A second on the overview gives the ending time to come up again, which it must not. One
    // trophy and five matches then show that the win was booked once.
    player.Wait(1);
    EXPECT_EQ(player.Scene(), "TOverview_AsiaCup");
    EXPECT_EQ(PlayerData::trophies.size(), 1u);
    EXPECT_EQ(PlayerData::statistics->matchesComplete, 5);
    EXPECT_TRUE(PlayerData::ach->hasWonAsiaCup);

    player.Tap({"PLAY AGAIN", "START", "team_14"});
    PressOnTo("TOverview_");
    // One group and no wins: the new run carries over nothing from the one that was won.
    EXPECT_EQ(CurrentTournament()->groups.size(), 1u);
    EXPECT_EQ(CurrentTournament()->GetMyTeam()->wins, 0);
    player.Tap("back");
    // The new run and the earlier win have to show side by side.
    player.WaitForText("IN PROGRESS");
    EXPECT_TRUE(player.Shows("WON"));
}

TEST_F(TournamentJourney, ASideThatNeverSwingsEndsInDefeat) {
    Begin("World T2");
    EXPECT_EQ(player.Scene(), "TOverview_Generic");
    // Without a stroke the chases are lost, which leads to the Defeat scene after the group stage.
    PlayToTheEnd(BattingStyle::Leave);
    ASSERT_EQ(player.Scene(), "Defeat");
    EXPECT_TRUE(player.Shows("Afghanistan went out in the group stage"));
    // Another side took the title, so a winner must be known even though the player's own matches
    // ended early.
    EXPECT_TRUE(player.Shows(CurrentTournament()->tournamentWinner->ToString()));
    PressOnTo("Menu");
    EXPECT_THAT(PlayerData::trophies, testing::IsEmpty());
}

TEST_F(TournamentJourney, AMatchResumesAtTheSameScoreStrikerAndBowler) {
    Begin("AsiaCup");
    PressOnTo("Match");
    // In the middle of the first over, and then of the second.
    for (const int balls : {3, 5}) {
        player.Bat(BattingStyle::Casual, balls);
        const int bowled = Chase().GetBallsBowled();
        // Left during the pause after the ball, which is already in the file.
        player.Wait(0.1f);
        const auto left = Situation();
        // No ball may slip in during the wait, or the restart would be compared with a later
        // moment than the one meant.
        ASSERT_EQ(left[2], bowled);

        Reopen("AsiaCup");
        player.WaitForText(BallData::ConvertOvers(bowled) + " overs");
        PressOnTo("Match");
        EXPECT_EQ(Situation(), left);
    }
}

TEST_F(TournamentJourney, EveryBallIsInTheFileAsSoonAsItsResultIsKnown) {
    Begin("AsiaCup");
    PressOnTo("Match");
    // The balls bowled, and those in the file, whenever the first changes.
    std::vector<std::pair<int, int>> counts;
    // Compares memory and disk in the same frame, so a save that comes one frame late already
    // shows as a smaller stored count.
    player.afterFrame = [&] {
        if (!MatchData::match || MatchData::match->innings.empty()) return;
        const int bowled = Chase().GetBallsBowled();
        // Only the first frame with a new count matters; the others are skipped without parsing
        // the profile.
        if (!counts.empty() && counts.back().first == bowled) return;
        // The leading :: is needed because the fixture's own ProfileFile() hides the class of that
        // name.
        const auto stored = ::ProfileFile::Parse(ProfileFile()).currentTournaments.at(0)->GetCurrentMatch();
        counts.emplace_back(bowled, stored->GetInning()->GetBallsBowled());
    };
    player.Bat(BattingStyle::Casual, 8);
    // The hook holds counts by reference, so it is taken off before that vector goes out of scope.
    player.afterFrame = nullptr;
    // Without this the loop below could pass with nothing compared. Six out of eight leaves room
    // for balls that do not raise the count.
    ASSERT_GE(counts.size(), 6u);
    for (const auto& [bowled, stored] : counts) EXPECT_EQ(stored, bowled);
}

TEST_F(TournamentJourney, AProfileFromAnotherWriterResumesAtBall14) {
    // Both profiles hold the same chase at ball 14, which is 2.2 overs, in two versions of the
    // format.
    for (const char* file : {"profile-v13.kxvb", "profile-v7.kxvb"}) {
        RestartFrom(platform::ReadFile(test::Fixture(file)));
        Open("Tri Series AUS vs ENG vs IND");
        PressOnTo("Match");
        EXPECT_EQ(Chase().GetBallsBowled(), 14) << file;
        // Batting on to a result shows that the loaded match can be played, not just displayed.
        player.Bat(BattingStyle::Expert, kWholeInnings);
        player.WaitForText("won by");
    }
}

TEST_F(TournamentJourney, AMatchIsBookedAndPaidOnceWhereverTheGameIsStopped) {
    Begin("World T2");
    PressOnTo("Match");
    // Two balls of real batting make runs likely, which the "Scored runs" entry below depends on;
    // leaving the rest brings the end quickly.
    player.Bat(BattingStyle::Expert, 2);
    // Batting ball by ball hands back control as soon as the match is over, before the booking
    // that follows has run its course.
    const engine::Ref referee(engine::Scenes::Root().GetInChildren<MatchReferee>());
    while (!referee->matchOver) player.Bat(BattingStyle::Leave, 1);

    // Every state that the file passes through, from the last ball to the result screen.
    std::vector<std::string> stops;
    // The comparison adds 1 only in frames on MatchEnd, so the loop runs through the way there and
    // 30 frames more. The limit in seconds ends it if that screen does not come.
    for (int framesOnResult = 0; framesOnResult < 30 && player.Seconds() < 600; player.RunFrame()) {
        framesOnResult += player.Scene() == "MatchEnd";
        // Only a change from the last state is kept, so a profile that stays the same for many
        // frames gives one stop.
        if (stops.empty() || stops.back() != ProfileFile()) stops.push_back(ProfileFile());
    }
    ASSERT_GE(stops.size(), 3u);

    for (size_t stop = 0; stop < stops.size(); ++stop) {
        SCOPED_TRACE(stop);
        RestartFrom(stops[stop]);
        Open("World T2");
        PressOnTo("TOverview_");
        // In the early stops the match is still open and has to be finished first; in the later
        // ones it is booked and the current match is a fresh one.
        if (TournamentData::saveData->GetCurrentMatch()->isMatchStarted) PlayMatch(BattingStyle::Leave);

        const TournamentTeam& mine = *CurrentTournament()->GetMyTeam();
        // The sum is 0 if the result was lost and 2 if it was booked twice, whichever way the
        // match went.
        EXPECT_EQ(mine.wins + mine.losses + mine.ties, 1);
        EXPECT_EQ(PlayerData::statistics->matchesComplete, 1);
        // Adds up the rewards and counts the entries for runs: two entries of 30 and 20, the first
        // for "Scored runs", give earned 50 and runsEntries 1.
        int earned = 0, runsEntries = 0;
        for (const auto& entry : PlayerData::xpa->xp) {
            earned += entry->crReward;
            runsEntries += entry->reason == "Scored runs";
        }
        // A used code has brought 100 credits that the match did not earn: a balance of 150 then
        // has to match rewards of 50.
        const int thanks = PlayerData::codesUsed_new.empty() ? 0 : 100;
        EXPECT_EQ(runsEntries, 1);
        EXPECT_GT(earned, 0);
        EXPECT_EQ(PlayerData::credits - thanks, earned);
    }
}

TEST_F(TournamentJourney, AVideoOnTheResultScreenPaysTheMatchCreditsAgainOnce) {
    Begin("World T2");
    PressOnTo("Match");
    player.Bat(BattingStyle::Expert, 2);
    while (player.Scene() == "Match") player.Bat(BattingStyle::Leave, 1);
    player.WaitForScene("MatchEnd");
    // Achievements pay their bonuses into the match's credits a little later.
    player.Wait(2);
    const int earned = Xperience::GetLastMatchCR();
    // With nothing earned, the doubled sum would equal the single one and the checks below would
    // prove nothing.
    ASSERT_GT(earned, 0);
    EXPECT_TRUE(player.Shows(fmt::format("+{} CR", earned)));
    // A returning player's thank-you gift may come at any start.
    const auto credits = [] { return PlayerData::credits - (PlayerData::codesUsed_new.empty() ? 0 : 100); };
    // Taken after the match itself has paid, so only the video's share is added: 80 before and 30
    // earned must give 110.
    const int before = credits();

    player.Tap("double_credits");
    // One second longer than the reward asks for, so that "continue" is there to be tapped.
    player.Wait(platform::HouseAdverts::kRewardSeconds + 1);
    player.Tap("continue");
    player.WaitForText("THANKS FOR WATCHING");
    player.Tap("continue");
    EXPECT_EQ(credits(), before + earned);
    EXPECT_FALSE(player.CanTap("double_credits")) << "the bonus is paid once";

    // The bonus must have been saved, and the new start must not pay it again.
    player.Restart();
    PressOnTo("Menu");
    EXPECT_EQ(credits(), before + earned);
}

TEST_F(TournamentJourney, EscapeOnTheResultScreenClosesWhatCoversItAndThenGoesOn) {
    Begin("World T2");
    PressOnTo("Match");
    player.Bat(BattingStyle::Expert, 2);
    while (player.Scene() == "Match") player.Bat(BattingStyle::Leave, 1);
    player.WaitForScene("MatchEnd");

    // The video that doubles the credits, given up, and then watched to its receipt.
    player.Tap("double_credits");
    player.WaitForText("ADVERTISEMENT");
    // Pressed before the reward is due, so this gives the video up; the offer stays open for the
    // second try.
    player.PressKey(engine::Key::Escape);
    EXPECT_FALSE(player.Shows("ADVERTISEMENT"));
    player.Tap("double_credits");
    player.Wait(platform::HouseAdverts::kRewardSeconds + 1);
    player.Tap("continue");
    player.WaitForText("THANKS FOR WATCHING");
    player.PressKey(engine::Key::Escape);
    EXPECT_FALSE(player.Shows("THANKS FOR WATCHING"));
    // Two Escapes have closed only what lay on top. The next one finds nothing there and leaves
    // the screen itself.
    ASSERT_EQ(player.Scene(), "MatchEnd");

    player.PressKey(engine::Key::Escape);
    player.WaitForScene("TOverview_Generic");
}

TEST_F(TournamentJourney, ATargetThatWasWalkedAwayFromLeavesNothingBehind) {
    Begin("AsiaCup");
    // Leaves the target screen once by its button and once by a restart; anything a visit left in
    // the match would pile up for the checks below.
    for (const bool closesTheGame : {false, true}) {
        PressOnTo("FirstInning");
        player.WaitForText("to win");
        closesTheGame ? Reopen("AsiaCup") : player.Tap("back");
        player.WaitForScene("TOverview_AsiaCup");
    }
    player.Tap({"continue", "overs"});
    PressOnTo("Match");

    const Match& match = *MatchData::match;
    // 20 overs of 6 balls, as chosen by the tap on "overs" after both visits; a leftover target
    // would still have its old length.
    EXPECT_EQ(match.chaseTargetBalls, 120);
    EXPECT_EQ(match.innings.size(), 2u);
    // A second condition here would be the target of an earlier visit, still waiting to be met.
    ASSERT_EQ(match.winConditions->conditions.size(), 1u);
    EXPECT_EQ(match.winConditions->conditions[0]->value, match.chaseTarget);
    EXPECT_EQ(match.loseConditions->conditions.size(), 1u);
}

TEST_F(TournamentJourney, NoSideLooksChosenUntilOneIsTappedAndThenItStarts) {
    Open("AsiaCup");
    player.WaitForButton("team_14");
    EXPECT_FALSE(player.Shows("BATTING")) << "a side on show would look chosen";
    EXPECT_FALSE(player.CanTap("continue"));
    EXPECT_TRUE(player.Shows("PICK YOUR SIDE"));

    player.Tap("team_14");
    EXPECT_TRUE(player.Shows("BATTING"));
    EXPECT_FALSE(player.Shows("PICK YOUR SIDE"));
    player.Tap("continue");
    player.WaitForScene("TOverview_AsiaCup");
    EXPECT_EQ(CurrentTournament()->myTeam->name, "Afghanistan");
}

TEST_F(TournamentJourney, TheChoicesMadeBeforeAMatchAreTheOnesPlayed) {
    Open("AsiaCup");
    player.Tap({"overs", "difficulty", "team_14"});
    PressOnTo("MatchSetup");
    // A copy, so it keeps the order from before the swap and squad[12] still names the same
    // cricketer afterwards.
    const auto squad = MatchData::match->chasing->team->cricketers;
    EXPECT_FALSE(player.CanTap("difficulty")) << "it was chosen for the whole tournament";
    // One player tapped twice makes no pair, so there is nothing to swap. player_0 then completes
    // the pair, and player_12 takes his place as striker.
    player.Tap({"player_12", "player_12"});
    EXPECT_FALSE(player.CanTap("swap"));
    player.Tap({"player_0", "swap"});
    PressOnTo("Match");

    EXPECT_EQ(Chase().chasingStats->Striker()->myCricketer->id, squad[12]->id);
    EXPECT_EQ(MatchData::match->overs, 20);
    EXPECT_EQ(MatchData::match->difficulty, Match::DifficultyMode::Professional);

    Reopen("AsiaCup");
    PressOnTo("MatchSetup");
    EXPECT_FALSE(player.CanTap("overs") || player.CanTap("swap"))
        << "a chase that has begun is not set up again";
}

TEST_F(TournamentJourney, DeletingAsksFirstAndTakesOnlyThatTournament) {
    for (const char* league : {"Cricket World Championship 2015", "AsiaCup"}) {
        player.Restart();
        Begin(league);
    }
    // The overview on screen is that of AsiaCup, begun last, so that is the tournament both taps
    // on "delete" are about.
    player.Tap({"delete", "KEEP IT"});
    EXPECT_EQ(PlayerData::currentTournaments.size(), 2u);
    player.Tap({"delete", "continue", "AsiaCup"});
    // Offering the sides again shows that AsiaCup now starts from the beginning.
    player.WaitForButton("team_14");
    ASSERT_EQ(PlayerData::currentTournaments.size(), 1u);
    EXPECT_EQ(PlayerData::currentTournaments[0]->tournament->name, "Cricket World Championship 2015");
}

TEST_F(TournamentJourney, ASideIsBoughtWithCreditsFromVideos) {
    Open("AsiaCup");
    player.Tap({"team_14", "team_9", "UNLOCK"});
    player.WaitForText("Not enough CR");
    for (int video = 0; video < 3; ++video) {
        player.Tap("get_credits");
        player.Wait(12);
        while (!player.CanTap("team_9") && player.Seconds() < 300) player.Tap("continue");
        // The purchase is tried after each video, and the check after the loop expects it to have
        // gone through by the third.
        player.Tap({"team_9", "UNLOCK"});
    }
    player.WaitForText("PURCHASED Bangladesh");
    player.Tap("back");
    PressOnTo("TOverview_");
    EXPECT_EQ(CurrentTournament()->myTeam->name, "Bangladesh");
}

TEST_F(TournamentJourney, TheFiveOverChaseShowsItsResultOnItsOwnScreen) {
    Begin("Multiplayer_Chase_5", "team_11");
    PressOnTo("Match");
    // PlayMatch would not do here: it presses on to the overview and would pass this result screen
    // unseen.
    player.Bat(BattingStyle::Leave, kWholeInnings);
    player.WaitForScene("MultiplayerSetup");
    EXPECT_TRUE(player.Shows("Lost by"));
    PressOnTo("TOverview_");
    EXPECT_EQ(CurrentTournament()->GetMyTeam()->losses, 1);
}

TEST_F(TournamentJourney, ALegendInningsShowsOnTheDailyBoard) {
    Open("World T20 2016");
    // One tap gives Professional, as in the test of the choices; this goes one step further.
    player.Tap({"difficulty", "difficulty", "team_14"});
    PressOnTo("Match");
    const int threshold = ServerSettings::GetInt(ServerSettings::BATTERHIGHSCORETHRESHOLD);
    // Stops at the first score above the threshold: with a threshold of 50, a batter on 50 bats on
    // and 51 ends the loop.
    while (player.Scene() == "Match" && Chase().chasingStats->GetBestBatter()->GetScore() <= threshold)
        player.Bat(BattingStyle::Expert, 1);
    // Fails if the innings ended before any batter got that far.
    ASSERT_EQ(player.Scene(), "Match");
    const auto best = Chase().chasingStats->GetBestBatter();

    // The innings is broken off here, so the board has to show a score from an unfinished match.
    player.Restart();
    PressOnTo("Menu");
    player.Tap("leaderboards");
    player.WaitForText(best->myCricketer->lastName);
    EXPECT_TRUE(player.Shows(std::to_string(best->GetScore())));
}

}  // namespace
