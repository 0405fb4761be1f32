// The career's screens in the real game, from prepared squads and against a backend that misbehaves.

#include <gmock/gmock.h>

#include "career/cc.h"
#include "career/json_serialize_class.h"
#include "career/scripted_backend.h"
#include "career/settlement.h"
#include "competitions/tournament_save_data.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget_queries.h"
#include "journeys/journey.h"
#include "profile/player_data.h"

namespace QN {
namespace {

using namespace testing;
using Outcome = Match::MatchOutcome;

// Drives the real screens through the journey's player, with a scripted backend whose answers can
// be made to fail, be replaced or be held back. Tests compare three places: the career in memory,
// the career read back from its file, and the calls the backend received.
class CareerScreens : public test::Journey {
protected:
    void Begin(int gold = 5000, int tickets = 20) {
        // The starting balances are changed in a copy of the built-in economy, and the backend is
        // installed before the first tap, because entering the career signs in to it.
        auto economy = platform::Economy::BuiltIn();
        economy.currencies["GL"].initial = gold;
        economy.currencies["TK"].initial = tickets;
        backend = &test::ScriptedBackend::Install(economy);
        player.Tap({"career", "team_50", "continue"});
        player.WaitForButton("campaign");
    }

    /// Of cricketers who are far too good to be in a starting eleven.
    static void GiveTokens(std::vector<int> counts) {
        // Players are numbered from 1, so {1, 3} gives player 1 one token and player 2 three. This
        // changes memory only; nothing is saved here.
        for (int i = 0; i < std::ssize(counts); ++i) MySquad().playerTokens.push_back({i + 1, counts[i]});
    }

    /// Stands in for the match scenes, from the confirmation on.
    void PlayTo(Outcome outcome) {
        player.Tap("continue");
        // The match exists once the line-up shows, so the outcome can only be set after this wait.
        // Entering the scene again then makes the career notice the finished match.
        player.WaitForText("LINE-UP");
        MatchData::match->outcome = outcome;
        MatchData::match->isMatchComplete = true;
        Reenter();
    }

    void Reenter() {
        engine::Scenes::Reload();
        player.Wait(2);
    }

    void BuyPack(const char* slot) {
        player.Tap({slot, "continue"});
        player.Wait(5.5f);
        EXPECT_FALSE(player.CanTap("card_0"));
    }

    void Pick(const char* card) { player.Tap({card, "card", "continue"}); }

    std::shared_ptr<Career> Saved() const {
        // Reads the file anew on every call, so it shows what was really stored and not what the
        // game has in memory.
        return JsonSerializeClass::ReadFromJsonFile(player.Folder() / "ZEZE_career001.arx");
    }
    int SavedTokens() const {
        int total = 0;
        // The local variable keeps the career alive during the loop; looping directly over a
        // member of the temporary would leave a dangling reference.
        const auto saved = Saved();
        for (const auto& tokens : saved->campaign.squad.playerTokens) total += tokens.held;
        return total;
    }

    int Gold() {
        // Gives answers on their way time to arrive, since the balance follows the backend.
        player.Wait(0.2f);
        return CC::Current().GetGold();
    }
    static Squad& MySquad() { return CC::Campaign().squad; }

    test::ScriptedBackend* backend = nullptr;
};

TEST_F(CareerScreens, AFailedSignInCanBeRetriedOrLeft) {
    backend = &test::ScriptedBackend::Install();
    backend->failing["SignIn"] = test::kOutage;
    player.Tap("career");
    player.WaitForText("SIGN IN FAILED");
    EXPECT_TRUE(player.Shows("Error 503: Unavailable"));
    player.Tap("RETRY");
    player.Wait(1.5f);
    // One call comes from entering the career and one from the retry.
    EXPECT_EQ(backend->Count("SignIn"), 2);

    player.Tap({"back", "back"});
    player.WaitForScene("Menu");
    backend->failing.clear();
    // Entering, leaving and entering again shows that the earlier failure leaves nothing behind.
    // No career exists until a club has been confirmed.
    player.Tap({"career", "back", "career"});
    player.WaitForText("CHOOSE YOUR CLUB");
    EXPECT_FALSE(CC::CareerExists());
}

TEST_F(CareerScreens, AnUnreadableCareerIsAnnouncedBeforeTheClubChoice) {
    platform::ReplaceFile(player.Folder() / "ZEZE_career001.arx", "junk");
    player.Tap("career");
    player.WaitForText("CAREER NOT LOADED");
    // The announcement only has to be dismissed; the new career then takes the place of the
    // unreadable file.
    player.Tap({"continue", "team_51", "continue", "squad"});
    EXPECT_EQ(Saved()->campaign.team, 51);
}

TEST_F(CareerScreens, ABackendThatIsDownDoesNotTrapThePlayerInDialogs) {
    Begin();
    backend->failing["GetInventory"] = test::kOutage;
    // Entering again makes the screen ask for the inventory, which now fails.
    Reenter();
    EXPECT_TRUE(player.Shows("HTTP:503"));
    player.Tap({"continue", "back"});
    player.WaitForScene("Menu");
}

TEST_F(CareerScreens, RewardsAreCreditedOnceHoweverTheirPopupIsLeft) {
    Begin(0);
    player.Tap({"campaign", "match_0"});
    // Another kind of tournament is set here to show that returning from the career's match puts
    // the type back.
    PlayerData::currentTournamentType = PlayerData::TournamentType::Sequence;
    PlayTo(Outcome::Chasing);
    EXPECT_EQ(PlayerData::currentTournamentType, PlayerData::TournamentType::Tournament);
    // The popup has not been touched yet, but the token and the step up the ladder are already in
    // the file.
    EXPECT_EQ(SavedTokens(), 1);
    EXPECT_EQ(Saved()->campaign.seasonMatch, 1);

    player.Tap({"back", "match_1"});
    PlayTo(Outcome::Tie);
    // A tie pays gold but brings no player, so only the first reward is offered.
    EXPECT_THAT(player.Buttons(), AllOf(Contains("reward_0"), Not(Contains("reward_1"))));
    // Leaves the popup by loading the scene again instead of tapping the reward. The win's 60 and
    // the tie's 30 must still be credited exactly once.
    Reenter();
    EXPECT_TRUE(player.CanTap("campaign"));
    EXPECT_EQ(backend->Count("PlayMatchTickets"), 2);
    EXPECT_EQ(Gold(), 60 + 30);
    EXPECT_EQ(SavedTokens(), 1);
    EXPECT_EQ(CC::Campaign().seasonMatch, 1);
}

TEST_F(CareerScreens, AnUnsettledMatchIsReportedLaterEvenAfterAnotherCompetition) {
    Begin(0);
    // An empty list is an answer without a result, so the match stays unsettled and the ladder
    // does not move.
    backend->results["PlayMatchTickets"] = {"[]"};
    player.Tap({"campaign", "match_0"});
    PlayTo(Outcome::Chasing);
    EXPECT_FALSE(player.Shows("CONNECTING TO SERVER"));
    player.Tap({"OK", "campaign"});
    EXPECT_EQ(CC::Campaign().seasonMatch, 0);

    // Choosing the match again tries to settle the old result first, and that fails while the
    // answer stays empty.
    player.Tap("match_0");
    player.WaitForText("SERVER ERROR");
    backend->results.clear();
    // This replaces the tournament that held the played match. The report must therefore come from
    // the settlement's own record.
    TournamentData::saveData = std::make_shared<TournamentSaveData>();
    Reenter();
    EXPECT_TRUE(player.CanTap("reward_1"));
    EXPECT_EQ(Gold(), 60);
    EXPECT_EQ(CC::Campaign().seasonMatch, 1);
}

TEST_F(CareerScreens, AMatchSettledAsTheGameClosesIsBookedOnceWhereverTheRunEnded) {
    Begin(0);
    // The request reaches the backend, but its answer is held back.
    backend->held.insert("PlayMatchTickets");
    player.Tap({"campaign", "match_0"});
    PlayTo(Outcome::Chasing);
    const std::string sent = backend->calls.back();
    auto settlement = Settlement::Pending();
    ASSERT_TRUE(settlement);
    // The key in the request is the one in the kept record, which ties a repeated request to the
    // same match.
    EXPECT_THAT(sent, HasSubstr(settlement->key));

    // The backend has taken the ticket and paid the gold, and the answer is lost with the run. Then a run
    // ends after the career file took the booking but before the record of it went.
    for (const bool wasBooked : {false, true}) {
        player.Restart();
        backend = &test::ScriptedBackend::Install();
        player.Tap("career");
        player.WaitForButton(wasBooked ? "campaign" : "reward_1");
        // The first run sends exactly the same request again. The second finds the booking already
        // in the career and sends nothing. Both end with 60 gold and with 19 of the 20 tickets.
        EXPECT_EQ(backend->calls, wasBooked ? std::vector<std::string>() : std::vector{sent});
        EXPECT_FALSE(Settlement::Pending());
        EXPECT_EQ(Saved()->campaign.seasonMatch, 1);
        EXPECT_EQ(SavedTokens(), 1);
        EXPECT_EQ(Gold(), 60);
        EXPECT_EQ(CC::Current().GetTickets(), 19);

        // Puts the record back, marked with the fingerprint of the career that already holds the
        // booking. That is the state of a run that ended between the two writes.
        settlement->booked = Settlement::Fingerprint(CC::Current());
        settlement->Keep();
    }
}

/// A won match whose booking the career's file cannot take: nothing can be written beside the career.
class UnsavedBooking : public CareerScreens {
protected:
    // The blocker goes in after the match has been chosen and before its result arrives, so the
    // booking is the write that fails. It is removed at the end so that the tests themselves can
    // save again.
    void SetUp() override {
        Begin(0);
        player.Tap({"campaign", "match_0"});
        std::filesystem::create_directory(blocker_);
        PlayTo(Outcome::Chasing);
        player.WaitForButton("reward_1");
        EXPECT_TRUE(player.Shows("Saving failed"));
        // The rewards are on screen, yet the file still has the old progress and the record is
        // still waiting.
        EXPECT_EQ(Saved()->campaign.seasonMatch, 0);
        EXPECT_TRUE(Settlement::Pending());
        std::filesystem::remove(blocker_);
    }

    /// The result is in the file once, and its record is gone.
    void ExpectBookedOnce() {
        EXPECT_EQ(Saved()->campaign.seasonMatch, 1);
        EXPECT_EQ(SavedTokens(), 1);
        EXPECT_EQ(Gold(), 60);
        EXPECT_EQ(CC::Current().GetTickets(), 19);
        EXPECT_FALSE(Settlement::Pending());
    }

    void RestartIntoCareer() {
        player.Restart();
        // The new backend starts with an empty list of calls, so the counts that follow belong to
        // this run alone.
        backend = &test::ScriptedBackend::Install();
        player.Tap("career");
    }

private:
    // The base class is constructed first, so the player's folder is already known here.
    platform::Path blocker_ = player.Folder() / platform::kTemporaryName;
};

TEST_F(UnsavedBooking, IsBookedAtTheNextStartWhenTheGameClosesFirst) {
    RestartIntoCareer();
    player.WaitForButton("reward_1");
    EXPECT_EQ(backend->Count("PlayMatchTickets"), 1);
    ExpectBookedOnce();
}

TEST_F(UnsavedBooking, IsNotBookedAgainAfterALaterSaveHoldsIt) {
    // Its record outlives the booking, as one that cannot be deleted would.
    player.Tap({"reward_0", "reward_1"});
    player.Wait(1);
    // Taking the rewards saved the career again, this time with success, so the file now holds the
    // booking.
    ASSERT_EQ(Saved()->campaign.seasonMatch, 1);
    RestartIntoCareer();
    player.WaitForButton("campaign");
    player.Wait(1);
    // The record is recognised as already booked, so nothing is sent.
    EXPECT_EQ(backend->Count("PlayMatchTickets"), 0);
    ExpectBookedOnce();
}

TEST_F(CareerScreens, AnotherCompetitionsFixtureIsNeitherReportedNorSettled) {
    Begin();
    player.Tap({"campaign", "match_0", "continue"});
    player.WaitForText("LINE-UP");

    // The copy has the same teams and settings as the career's match, so only its being a
    // different object in a different tournament sets it apart.
    const auto foreign = std::make_shared<Match>(*MatchData::match);
    const auto save = std::make_shared<TournamentSaveData>();
    save->tournament = std::make_shared<TournamentPool>();
    save->tournament->groups.emplace_back(std::make_shared<Group>())->matches = {foreign};
    TournamentData::saveData = save;
    // The foreign match is complete when the career opens, which must not lead to a report.
    foreign->isMatchComplete = true;
    Reenter();
    EXPECT_EQ(backend->Count("PlayMatchTickets"), 0);

    // The developers' key that plays a match by chance plays the career's own.
    foreign->isMatchComplete = false;
    engine::InputFeed::EnableDeveloperKeys();
    player.PressKey(engine::Key::W);
    player.WaitForText("MATCH REWARDS");
    // The key completed the career's match and left the foreign one unplayed, although the foreign
    // one belongs to the current save data.
    EXPECT_FALSE(foreign->isMatchComplete);
    EXPECT_EQ(backend->Count("PlayMatchTickets"), 1);
}

TEST_F(CareerScreens, ADailyChallengeAfterAnAbandonedMatchLeavesTheLadderAlone) {
    Begin(0);
    player.Tap({"campaign", "match_0", "continue"});
    player.WaitForText("LINE-UP");
    // Leaves the ladder's match at its line-up, unplayed, and goes on to a daily challenge.
    player.Tap({"back", "back", "daily_challenge", "match_2"});
    player.WaitForText("< 73");
    PlayTo(Outcome::Chasing);
    player.Tap({"reward_0", "continue"});
    player.WaitForButton("match_2");
    // Only one call was made, and its -1 for both id and season places the match outside the
    // ladder. The comparison stops at the key because its value is not known in advance.
    EXPECT_THAT(backend->calls,
                ElementsAre(StartsWith(
                    R"(PlayMatchTickets{"id":-1,"se":-1,"tp":1,"mr":"Cha","ge":50,"pt":0,"key":)")));
    EXPECT_EQ(CC::Campaign().seasonMatch, 0);
}

TEST_F(CareerScreens, TheLastWinOfASeasonIsCelebratedAfterItsRewards) {
    Begin();
    // Goes straight to the season's last match, whose win brings three rewards. The celebration
    // has to wait until all of them have been taken.
    CC::Campaign().seasonMatch = 11;
    player.Tap({"campaign", "match_11"});
    PlayTo(Outcome::Chasing);
    EXPECT_FALSE(player.Shows("SEASON COMPLETE"));
    player.Tap("reward_0");
    Pick("reward_1");
    Pick("reward_2");
    player.Tap("continue");
    player.WaitForText("SEASON COMPLETE");
    player.Tap("continue");
    player.WaitForButton("previous_season");
    EXPECT_TRUE(player.Shows("SEASON 02"));
    // Season 2 is open but not finished, so there is no way forward from it yet.
    EXPECT_FALSE(player.CanTap("next_season"));

    player.Tap("previous_season");
    EXPECT_TRUE(player.Shows("100%"));
    // In a finished season only the replayable matches keep their buttons: match 5 has one and
    // match 4 does not.
    EXPECT_THAT(player.Buttons(),
                AllOf(Contains("match_5"), Not(Contains("match_4")), Contains("next_season")));
}

TEST_F(CareerScreens, WithoutTicketsAMatchWaitsForTheClockOrTheShop) {
    // Ten gold do not pay for the cheapest tickets, so the shop leads on to the gold packs without
    // sending a purchase.
    Begin(10, 0);
    player.Tap({"campaign", "match_0", "continue", "get_tickets", "tickets_cheap"});
    player.WaitForText("GOLD PACKS");
    EXPECT_EQ(backend->Count("PurchaseItem"), 0);
    player.Tap("back");
    // The text matches any time from 09:50 to 09:59, so the test does not depend on the exact
    // second.
    player.WaitForText("09:5");

    // Ten minutes bring one ticket, which is enough to return to the waiting match.
    player.SkipTime(600);
    player.WaitForText("1/20");
    player.Tap({"back", "continue"});
    player.WaitForText("LINE-UP");
}

TEST_F(CareerScreens, AnAdvertPackPaysOnlyAfterItsAdvertEvenOnceItsWaitIsOver) {
    Begin(0);
    player.Tap({"buy_gold", "gold_advert", "COLLECT REWARD"});
    player.Wait(4);
    EXPECT_EQ(Gold(), 25);
    EXPECT_FALSE(player.CanTap("gold_advert"));
    EXPECT_TRUE(player.Shows("00:09:5"));

    player.SkipTime(600);
    // The wait is over and the advert starts, but leaving after one second earns nothing: the gold
    // stays at 25.
    player.Tap("gold_advert");
    player.Wait(1);
    player.Tap("back");
    EXPECT_EQ(Gold(), 25);
}

TEST_F(CareerScreens, EachBoughtPackIsLaidOutAndItsFreePickIsSavedAtOnce) {
    Begin();
    player.Tap("free_agents");
    BuyPack("pack_0");
    // The free player is in the file before any card has been turned.
    EXPECT_EQ(SavedTokens(), 1);
    Pick("card_2");
    player.Tap({"squad", "continue"});
    player.WaitForButton("pack_1");
    EXPECT_FALSE(player.CanTap("pack_0"));

    BuyPack("pack_1");
    // The player was settled at the purchase, so whichever card is tapped must show this one.
    const DCricketer& second = *DCricketer::GetByIndex(MySquad().playerTokens.back().player);
    Pick("card_2");
    EXPECT_TRUE(player.Shows(second.FullName()));
    EXPECT_EQ(SavedTokens(), 2);

    // Watching an advert refreshes the offers, and the slot that was used up can be bought again.
    player.Tap({"continue", "refresh", "COLLECT REWARD"});
    player.WaitForButton("pack_0");
}

TEST_F(CareerScreens, APaidPickIsRevealedWhenTheNewBalanceArrivesFirst) {
    Begin(150);
    player.Tap("free_agents");
    // The offers vary, so they are refreshed until a bronze pack appears. The second check avoids
    // a tap on refresh if the pack turned up during the wait.
    while (!player.CanTap("Bronze")) {
        player.Wait(1);
        if (!player.CanTap("Bronze")) player.Tap({"refresh", "COLLECT REWARD"});
    }
    BuyPack("Bronze");
    Pick("card_0");

    // The answer to the paid pick is held back while the currency check brings in the reduced
    // balance. With 0 gold the screen must still reveal a card that has already been paid for.
    backend->held = {"BuyFreeAgentSecondTry"};
    player.Tap("card_1");
    CC::Current().CurrencyCheck();
    ASSERT_EQ(Gold(), 0);
    backend->Release("BuyFreeAgentSecondTry");
    player.Tap({"card", "continue"});
    EXPECT_EQ(SavedTokens(), 2);

    player.Tap("card_2");
    player.WaitForText("GOLD PACKS");
    // The third card cannot be paid for, so the count stays at the one request for the second
    // card.
    EXPECT_EQ(backend->Count("BuyFreeAgentSecondTry"), 1);
}

TEST_F(CareerScreens, ASeventhHolderMustBeSoldOrMadeRoomFor) {
    Begin(0);
    // Six players already have tokens, seven tokens in all, so the player won next is a seventh
    // holder.
    GiveTokens({1, 1, 1, 1, 1, 2});
    player.Tap({"campaign", "match_0"});
    PlayTo(Outcome::Chasing);
    const int newcomer = MySquad().playerTokens.back().player;
    player.Tap({"reward_1", "card"});
    player.WaitForButton("sell");
    // There must be no way past the choice between selling and making room.
    EXPECT_THAT(player.Buttons(), Not(AnyOf(Contains("continue"), Contains("back"))));
    player.Tap({"make_room", "token_5", "continue", "reward_0", "continue", "match_1"});
    // Eight tokens were held after the win. Bringing in the player behind token_5 spends his two
    // and leaves six, the newcomer's among them.
    EXPECT_EQ(SavedTokens(), 6);
    EXPECT_EQ(Saved()->campaign.squad.playerTokens.back().player, newcomer);

    PlayTo(Outcome::Chasing);
    ASSERT_EQ(MySquad().playerTokens.size(), 7u);
    // The backend refuses the sale. The gold stays at the 120 from two wins and the sell button
    // must remain usable for another try.
    backend->results["SellPlayerTokens"] = {"false"};
    player.Tap({"reward_1", "card", "sell"});
    EXPECT_EQ(Gold(), 120);
    EXPECT_THAT(player.log, Contains("FAILED SELLING PLAYER"));
    backend->results.clear();
    player.Tap({"sell", "reward_0"});
    EXPECT_GT(Gold(), 120);
    EXPECT_EQ(SavedTokens(), 6);
}

TEST_F(CareerScreens, ASeventhHolderLeftUndecidedIsPutToThePlayerWhenTheSquadOpens) {
    Begin(0);
    // Seven holders with eight tokens are set up directly, as if the game had been left before the
    // choice was made.
    GiveTokens({1, 1, 1, 1, 1, 2, 1});
    player.Tap({"squad", "card"});
    player.WaitForButton("make_room");
    player.Tap({"make_room", "token_5", "continue"});
    player.WaitForButton("token_5");
    EXPECT_FALSE(player.CanTap("card"));
    // The two tokens behind token_5 are spent, and player 7, the last to arrive, keeps his.
    EXPECT_EQ(SavedTokens(), 6);
    EXPECT_EQ(Saved()->campaign.squad.playerTokens.back().player, 7);
}

TEST_F(CareerScreens, TheSwapPreviewChangesNothingUntilItIsConfirmed) {
    Begin(500);
    GiveTokens({1, 3});
    // This copy of the line-up is what the side is compared with after the preview has been left.
    const auto side = CC::Campaign().GetTeam().info->GetDCricketers();
    const int overall = CC::Campaign().GetOverall();
    // Choosing a second player moves the preview on to him; neither choice may reach the real
    // side.
    player.Tap({"squad", "token_0", "player_3", "player_4"});
    EXPECT_THAT(player.Texts(), Contains(StartsWith("+")));
    player.Tap("back");
    EXPECT_EQ(CC::Campaign().GetTeam().info->GetDCricketers(), side);

    player.Tap({"token_0", "player_3", "continue"});
    player.PressKey(engine::Key::Enter);
    player.WaitForButton("token_0");
    // Player 2 holds the three tokens and comes in for the fourth player of the side. Enough
    // tokens were held, so the gold stays at 500.
    EXPECT_THAT(Saved()->campaign.squad.players,
                AllOf(SizeIs(11), Contains(2), Not(Contains(side[3]->index))));
    EXPECT_GT(CC::Campaign().GetOverall(), overall);
    EXPECT_EQ(Gold(), 500);
}

TEST_F(CareerScreens, TokensOfAPlayerInTheSideCanOnlyBeSold) {
    Begin(0);
    // The tokens belong to someone already in the eleven, so there is nobody to swap in and all
    // three are spare.
    MySquad().playerTokens = {{MySquad().players[0], 3}};
    player.Tap({"squad", "token_0"});
    player.WaitForButton("sell");
    EXPECT_FALSE(player.CanTap("continue"));
    EXPECT_FALSE(player.CanTap("free_agents"));
    EXPECT_TRUE(player.Shows("SPARE TOKENS"));
    player.Tap("sell");
    EXPECT_GT(Gold(), 0);
    EXPECT_EQ(SavedTokens(), 0);
}

/// Where a restless player might tap: anywhere that does not leave or reset the career.
std::vector<engine::Vec2> Targets(bool withTopBar) {
    const auto buttons = engine::ReachableButtons();
    // The settings button marks the home screen. Only there do "settings" and "back" lead out of
    // the career, so on other screens "back" remains a target.
    const bool atHome = std::ranges::count(buttons, "settings", &engine::ReachableButton::name) > 0;
    std::vector<engine::Vec2> targets;
    for (const auto& button : buttons) {
        const bool leaves = atHome && (button.name == "settings" || button.name == "back");
        // Scroll views are left out, and the "buy_" buttons count only when the caller asks for
        // the top bar.
        if (!leaves && !button.scrollView && (withTopBar || !button.name.starts_with("buy_")))
            targets.push_back(button.point);
    }
    return targets;
}

TEST_F(CareerScreens, HastyTapsOnAFlakyBackendMeetNoDeadEndAndLoseNoToken) {
    const std::vector<std::string> requests = {"GetInventory",
                                               "PurchaseItem",
                                               "WriteEvent",
                                               "PlayMatchTickets",
                                               "GetFreeAgentSecondTryPrice",
                                               "BuyFreeAgentSecondTry",
                                               "CheckTokenSellPrice",
                                               "SellPlayerTokens",
                                               "CheckBuyoutCost",
                                               "BuyoutPlayer"};
    const auto anyOf = [&](const auto& list) {
        // Range has to exclude its upper end, because at() throws for an index equal to the size.
        return list.at(player.random.Range(0, static_cast<int>(list.size())));
    };
    // Plenty of gold and tickets keeps the walk from stalling at a shop it cannot pay in.
    Begin(1'000'000, 1000);

    for (int step = 0, stuckFor = 0; step < 2500; ++step) {
        if (step % 5 == 0) {
            // Every fifth step lets all held answers go and then picks anew one request to fail
            // and one to hold. No answer is held for longer than five steps.
            for (const std::string& name : requests) backend->Release(name);
            backend->failing = {{anyOf(requests), test::kOutage}};
            backend->held = {anyOf(requests)};
        }
        if (player.Shows("LINE-UP")) {
            // The match scenes are not played here: the match is completed by chance and the
            // career is entered again.
            MatchData::match->AutoplayMatch();
            Reenter();
        }
        if (Targets(false).empty()) {
            // Being without a target is normal while an answer is on its way. Sixty such steps in
            // a row count as a dead end, and the failure prints the texts on screen.
            ASSERT_LT(++stuckFor, 60) << PrintToString(player.Texts());
        } else {
            stuckFor = 0;
            // The top bar is included only every seventh step, so its buttons do not crowd out the
            // rest of the screen.
            player.Touch(anyOf(Targets(step % 7 == 0)), 0);
        }
        player.Wait(player.random.Range(0.f, 0.6f));
    }

    // If a request was never made, the walk did not reach the screen behind it and its result
    // would say little.
    for (const std::string& name : requests) EXPECT_GT(backend->Count(name), 0) << name;
    // After all the failures and late answers, the file and the memory must agree on the tokens,
    // and the side must still be eleven different players.
    EXPECT_EQ(Saved()->campaign.squad.playerTokens, MySquad().playerTokens);
    EXPECT_THAT(std::set(MySquad().players.begin(), MySquad().players.end()), SizeIs(11));
}

}  // namespace
}  // namespace QN
