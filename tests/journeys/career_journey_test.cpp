/*
 * Plays the career mode through its buttons, keys and screens, then compares what they show with
 * the career held in memory or, in the developer test, with its saved file. The fixture's helpers
 * build on one another: WalkOut leads from a match's confirmation to the match scene, Play adds
 * the batting and the way back to the campaign, and TapOnUntil carries both across the screens
 * between. Tests on the fixture begin with StartCareer, which picks a club and waits for the
 * campaign button that the later steps rely on. The developer test builds its own Driver, because
 * the fixture's player has no flags set.
 */
#include "career/cc.h"
#include "career/json_serialize_class.h"
#include "competitions/tournament_save_data.h"
#include "engine/ui/widget_queries.h"
#include "journeys/journey.h"

namespace test {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class CareerJourney : public Journey {
protected:
    void StartCareer() {
        player.Tap({"career", "team_52", "continue"});
        player.WaitForButton("campaign");
    }

    void RestartIntoCareer() {
        player.Restart();
        // Which scene comes up depends on the XP earned, so there is no single scene to wait for;
        // a fixed time passes instead before the scene is looked at.
        player.Wait(2);
        // A player who has earned XP is thanked at the next start.
        if (player.Scene() == "Start") player.Tap("back");
        player.Tap("career");
    }

    /// From a match's confirmation to its first ball.
    void WalkOut() {
        player.Tap("continue");
        player.WaitForText("LINE-UP");
        TapOnUntil("Match");
    }

    // Steps once a second for at most 60 steps and presses Enter only while continue can be
    // tapped, so a screen that moves on by itself is simply waited out.
    void TapOnUntil(const std::string& scene) {
        for (int second = 0; second < 60 && player.Scene() != scene; ++second) {
            if (player.CanTap("continue")) player.PressKey(engine::Key::Enter);
            player.Wait(1);
        }
        player.WaitForScene(scene);
    }

    /// Returns whether the match was won.
    bool Play(BattingStyle style) {
        WalkOut();
        player.Bat(style, 100);
        player.WaitForScene("MatchEnd");
        player.Wait(2);
        // The result has to be read here, because TapOnUntil leaves the screen that shows it.
        const bool won = player.Shows("won by");
        TapOnUntil("Campaign");
        player.WaitForText("MATCH REWARDS");
        return won;
    }

    // Each refresh costs an advert whose reward has to be collected. The loop stops as soon as the
    // pack can be tapped, or after five adverts.
    void RefreshUntilOffered(const std::string& pack) {
        player.WaitForButton("pack_5");
        for (int advert = 0; advert < 5 && !player.CanTap(pack); ++advert) {
            player.Tap({"refresh", "COLLECT REWARD"});
            player.Wait(1);
        }
    }

    // Gives the label of the first reachable button of that name, or an empty string if none is
    // found. Callers have to rule out the empty string themselves where it matters.
    std::string NameOn(const std::string& card) {
        player.WaitForButton(card);
        for (const auto& button : engine::ReachableButtons()) {
            if (button.name == card) return button.label;
        }
        return "";
    }

    std::vector<std::string> SquadScreen() {
        player.WaitForText("FIRST ELEVEN");
        player.Wait(2);
        return player.Texts();
    }
};

TEST_F(CareerJourney, QuittingAMatchAsksFirstAndLeadsBackToTheCareer) {
    StartCareer();
    player.Tap({"campaign", "match_0"});
    WalkOut();
    player.Tap({"pause", "quit"});
    player.WaitForText("QUIT THE MATCH?");
    // Escape declines the question and keeps the match, so quit has to be tapped again before
    // continue can confirm it.
    player.PressKey(engine::Key::Escape);
    player.Tap({"quit", "continue"});
    player.WaitForScene("Campaign");
    player.Tap({"campaign", "match_0"});
    WalkOut();
}

TEST_F(CareerJourney, AWinAPackABuyoutAndASwapSurviveARestart) {
    StartCareer();
    player.Tap({"campaign", "match_0"});
    // A lost match is played again by way of its reward and match_0. The assertion runs after a
    // loss, so attempts 1 to 3 may be lost, while a fourth loss ends the test.
    for (int attempt = 1; !Play(BattingStyle::Expert); ++attempt) {
        ASSERT_LT(attempt, 4) << "the first match is too hard";
        player.Tap({"reward_0", "continue", "match_0"});
    }
    player.Tap({"reward_0", "reward_1", "card"});
    EXPECT_TRUE(player.Shows("2 to go!"));
    player.Tap({"continue", "continue"});
    player.WaitForButton("match_1");

    player.Tap({"buy_gold", "gold_premium", "gold_free", "back", "back", "free_agents"});
    RefreshUntilOffered("Bronze");
    player.Tap({"Bronze", "continue", "card_1", "card", "continue", "squad"});
    // Both names are read from the buttons before the swap, as the squad screen is searched for
    // them afterwards.
    const std::string newcomer = NameOn("token_0");
    player.Tap("token_0");
    player.WaitForText("FAST TRACK");
    player.Tap("continue");
    const std::string leaver = NameOn("player_5");
    player.Tap({"player_5", "continue"});
    const auto squad = SquadScreen();
    EXPECT_THAT(squad, Contains(newcomer));
    EXPECT_THAT(squad, Not(Contains("3/3")));
    EXPECT_THAT(squad, Not(Contains(leaver)));
    const std::vector balances = {NameOn("buy_tickets"), NameOn("buy_gold")};
    // The gold is not pinned to an amount: it must differ from 150, and the empty string is
    // excluded because NameOn returns it for a missing button.
    EXPECT_THAT(balances, ElementsAre("19/20", Not(AnyOf("", "150"))));

    // The same readings are taken again after a restart, so the squad and both balances have to
    // come back from what was saved.
    RestartIntoCareer();
    player.WaitForText("Match 2");
    player.Tap("squad");
    EXPECT_EQ(SquadScreen(), squad);
    EXPECT_EQ(std::vector({NameOn("buy_tickets"), NameOn("buy_gold")}), balances);
}

TEST_F(CareerJourney, ACasualPlayerFinishesTheFirstSeasonWithoutWaitingForTickets) {
    StartCareer();
    player.Tap("campaign");
    // The result of Play is ignored, so lost matches count as rounds too. A season that still
    // isn't complete after 20 rounds fails here instead of waiting for new tickets.
    for (int played = 0; !player.Shows("SEASON COMPLETE"); ++played) {
        ASSERT_LT(played, 20) << "that is all the tickets a new player has";
        player.Tap("NEXT MATCH");
        Play(BattingStyle::Casual);
        player.Tap("back");
        player.Wait(1);
    }
    player.Tap("continue");
    player.WaitForText("SEASON 02");
}

TEST_F(CareerJourney, ALostChallengeCostsATicketWhichTheShopReplaces) {
    StartCareer();
    player.Tap({"daily_challenge", "INTRO"});
    // The figures below hold for a defeat, so a win must end the test at once.
    ASSERT_FALSE(Play(BattingStyle::Leave));
    player.Tap({"reward_0", "continue"});
    player.WaitForButton("SILVER");
    EXPECT_THAT(player.Texts(), testing::IsSupersetOf({"19/20", "160"}));

    // The advert fills the tickets from 19 up to 20, and the cheap offer then lifts them above the
    // limit to 25/20. The other balance falls from 160 to 111, a price of 49.
    player.Tap({"buy_tickets", "tickets_advert", "COLLECT REWARD"});
    player.WaitForText("FULL");
    player.Tap("tickets_cheap");
    player.WaitForText("25/20");
    EXPECT_THAT(player.Texts(), Contains("111"));
}

TEST_F(CareerJourney, AResetStartsOverWithAnotherClub) {
    StartCareer();
    // Choosing a different club from StartCareer's shows that the old career is really gone, not
    // loaded again.
    player.Tap({"settings", "reset", "career", "team_54", "continue"});
    player.WaitForButton("campaign");
    EXPECT_TRUE(player.Shows("Nagpur Rams"));
}

TEST_F(CareerJourney, RandomTapsBreakNothing) {
    StartCareer();
    for (const char* screen : {"free_agents", "squad", "campaign", "buy_gold"}) {
        player.Tap(screen);
        player.Monkey(40);
        // Whatever state the random taps have left must survive being saved and loaded, and still
        // lead to the campaign.
        RestartIntoCareer();
        player.WaitForScene("Campaign");
        player.Wait(3);
        ASSERT_FALSE(player.Shows("CAREER NOT LOADED"));
        // The taps may have left a career without a club, which then has to be chosen before the
        // next screen can be opened.
        if (player.CanTap("team_52")) player.Tap({"team_52", "continue"});
    }
}

TEST_F(CareerJourney, AKeyboardPlayerMeetsNoneOfTheDevelopersKeysAtHome) {
    StartCareer();
    const int tickets = QN::CC::Current().GetTickets();
    for (const engine::Key key :
         {engine::Key::W, engine::Key::A, engine::Key::S, engine::Key::D, engine::Key::F})
        player.PressKey(key);
    // Leaves time for a key's effect to show, since W and F would play matches under the developer
    // flag.
    player.Wait(4);
    EXPECT_TRUE(player.CanTap("campaign"));
    EXPECT_FALSE(player.Shows("LINE-UP"));
    EXPECT_FALSE(player.Shows("SEASON COMPLETE"));
    EXPECT_EQ(QN::CC::Campaign().seasonMatch, 0);
    EXPECT_EQ(QN::CC::Current().GetTickets(), tickets);
}

TEST(DeveloperJourney, FTriesTheDrawsAndWPlaysTheNextMatchByChanceAndBooksItLikeAnyOther) {
    Driver player(app::Flags{.developer = true});
    player.Tap({"career", "team_52", "continue"});
    player.WaitForButton("campaign");
    player.PressKey(engine::Key::F);
    player.WaitForText("SEASON COMPLETE!");
    player.Tap("continue");
    player.WaitForButton("campaign");

    const int tickets = QN::CC::Current().GetTickets();
    const int price = QN::CC::Campaign().GetNextMatch().ticketPrice;
    player.PressKey(engine::Key::W);
    player.WaitForText("MATCH REWARDS");
    EXPECT_FALSE(player.Shows("LINE-UP"));
    player.Wait(1);
    EXPECT_EQ(QN::CC::Current().GetTickets(), tickets - price);
    const bool won = TournamentData::saveData->GetCurrentMatch()->outcome == Match::MatchOutcome::Chasing;
    // The count is 1 after a win and 0 after a defeat, so the season that F ran through must have
    // left the campaign at its start.
    EXPECT_EQ(QN::CC::Campaign().seasonMatch, won ? 1 : 0);
    // Reading the file directly shows that the result was written, not merely held in memory.
    const auto saved = JsonSerializeClass::ReadFromJsonFile(player.Folder() / "ZEZE_career001.arx");
    EXPECT_EQ(saved->campaign.seasonMatch, QN::CC::Campaign().seasonMatch);
    // This Driver is outside the fixture, so no TearDown checks its exceptions.
    EXPECT_THAT(player.Exceptions(), testing::IsEmpty());
}

}  // namespace
}  // namespace test
