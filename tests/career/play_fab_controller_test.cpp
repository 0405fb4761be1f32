/*
 * Runs the career's calls to the backend against a scripted backend and checks what reaches the
 * career, the player and the event log. Requests are answered when the clients are polled, so a
 * test makes its calls, lets them settle and then looks at the results. The fixture signs in and
 * fetches the currencies first, and records the start and end of waiting and the reported problems
 * through subscriptions. Individual tests make named requests fail, hold their answers back or
 * replace their results.
 */
#include <gmock/gmock.h>

#include "career/cc.h"
#include "career/scripted_backend.h"
#include "data/master_list.h"
#include "support/sandbox.h"

namespace QN {
namespace {

using namespace testing;
using Gateway = PlayFabController;

class GatewayTest : public Test, public engine::Entity {
protected:
    // The order counts: the career is created before anything is asked for it, the subscriptions
    // are in place before the first request, and the sign-in settles before the currencies are
    // checked.
    GatewayTest() {
        LoadGameData();
        CC::CreateNewCareer("career001", 50);
        Gateway::onWaitBegan.Subscribe(*this, [this](const std::string&) { waiting = true; });
        Gateway::onWaitEnded.Subscribe(*this, [this] { waiting = false; });
        Gateway::onProblem.Subscribe(*this, [this](const std::string& heading, const std::string& text) {
            problems.push_back(heading + " " + text);
        });
        Gateway::SignIn({}, {});
        Settle();
        CC::Current().CurrencyCheck();
        Settle();
    }

    // Polls several times because one answer can lead to a further request, as when a refused
    // price makes the store reload.
    static void Settle() {
        for (int frame = 0; frame < 5; ++frame) platform::PollClients();
    }

    std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const auto& event : backend.Events()) events.push_back(event.name + event.bodyJson);
        return events;
    }

    test::Sandbox sandbox;
    test::ScriptedBackend& backend = test::ScriptedBackend::Install();
    bool waiting = false;
    std::vector<std::string> problems;
};

TEST_F(GatewayTest, AStalePriceIsRefusedThenReloadedAndThePurchaseUpdatesTheCareer) {
    int bought = 0;
    // -1 stands for a price not known yet, which differs from the 0 found for a free item further
    // down.
    EXPECT_EQ(Gateway::GetStoreItemPrice("ticketBundleCheap", "GL", "StoreTickets"), -1);
    Gateway::OpenTicketPackCheap([&] { ++bought; });
    Settle();
    EXPECT_EQ(bought, 0);
    // The purchase went out with a price the backend does not accept. The callback stays silent,
    // one problem is reported, and the store loaded in response supplies the prices checked next.
    EXPECT_THAT(problems, ElementsAre(StartsWith("HTTP:400 ERROR:WrongPrice -- ")));

    Career& career = CC::Current();
    EXPECT_EQ(career.store.cheapPackPrice, 49);
    EXPECT_EQ(career.store.premiumTicketsAmount, 12);
    EXPECT_THAT(career.FreeAgentPackPrices,
                ElementsAre(Pair("freeAgentPackBronze", 100), _, _, _, Key("freeAgentPackLegendary")));
    EXPECT_EQ(Gateway::GetStoreItemPrice("ticketBundleAds", "GL", "StoreTickets"), 0);

    Gateway::OpenTicketPackCheap([&] { ++bought; });
    Gateway::OpenGoldPackFree([&] { ++bought; });
    Settle();
    EXPECT_EQ(bought, 2);
    // Starts from 150 gold, pays 49 for the cheap ticket pack and gains 90 from the free gold
    // pack, which leaves 191.
    EXPECT_EQ(career.GetGold(), 150 - 49 + 90);
    EXPECT_EQ(career.GetTickets(), 25);
    // The next free gold comes four hours, or 14400 seconds, after the sandbox's clock.
    EXPECT_EQ(career.store.nextFreeGold, sandbox.now + 4 * 3600);
    EXPECT_EQ(career.store.nextFreeTicket, kNoneComing);
    EXPECT_THAT(Events(), ElementsAre("goldpack_buy_free{}", "ticketpack_buy_cheap{}"));
}

TEST_F(GatewayTest, FunctionsSendTheirArgumentsInOrderAndWriteTheirEvents) {
    const DCricketer& star = *DCricketer::GetByIndex(2);
    // Generic, so that one lambda fits callbacks with different answer types.
    const auto ignore = [](const auto&) {};
    Match match;
    match.outcome = Match::MatchOutcome::Tie;
    Gateway::FinishMatch(
        {.index = 5, .season = 2, .rewardGold = 100, .rewardTokensCount = 1, .ticketPrice = 1}, match.outcome,
        ignore);
    Gateway::BuyFreeAgentSecondTry(eFreeAgentPack::Allstar, 2, ignore);
    Gateway::SellPlayer(star, 1, ignore);
    Gateway::BuyoutPlayer(star, 2, ignore);
    Settle();

    // Compares whole strings, so the order of the JSON keys counts too. It follows the backend's
    // function and not the fields of the match: the index comes first and the ticket price third.
    EXPECT_THAT(backend.calls,
                ElementsAre(R"(PlayMatchTickets{"id":5,"se":2,"tp":1,"mr":"Tie","ge":100,"pt":1})",
                            R"(BuyFreeAgentSecondTry{"tries":2,"pk":"Allstar"})",
                            R"(SellPlayerTokens{"po":97,"tk":1})", R"(BuyoutPlayer{"po":97,"tr":2})"));
    // A tie is logged as `false`, just as a loss would have to be told apart elsewhere: the event
    // holds no more than a yes or no. The events name the cricketer by index 2, while the calls
    // above carry 97.
    EXPECT_THAT(Events(), ElementsAre(R"(player_match_finish{"outcome":false})",
                                      R"(player_tokenpack_seconds{"pack":"Allstar","tries":2})",
                                      R"(player_sell_token{"cricketer":2,"tokens":1})",
                                      R"(player_buyout_token{"cricketer":2,"tokens":2})"));
    // After a match that cost one ticket, the next free one is due in 600 seconds, or ten minutes.
    EXPECT_EQ(CC::Current().store.nextFreeTicket, sandbox.now + 600);
}

TEST_F(GatewayTest, EveryKindOfFailureEndsTheWaitAndIsReportedOnce) {
    const DCricketer& star = *DCricketer::GetByIndex(2);
    // Empty means that the callback never ran, which keeps it apart from an answer of `false`,
    // stored as 0.
    std::optional<int> answer;
    const auto keep = [&](const auto& value) { answer = value; };
    // Pairs each backend function with the call that uses it and with the answer its callback gets
    // when the result cannot be read. An empty last column means no answer: the two purchases
    // report `false`, and the buyout cost falls back to 9999.
    const struct {
        const char* name;
        std::function<void()> call;
        std::optional<int> whenUnreadable;
    } functions[] = {
        {"PlayMatchTickets", [&] { Gateway::FinishMatch({}, {}, [&](const auto&) { answer = 1; }); }, {}},
        {"GetFreeAgentSecondTryPrice", [&] { Gateway::GetFreeAgentSecondTryPrice({}, 1, keep); }, {}},
        {"BuyFreeAgentSecondTry", [&] { Gateway::BuyFreeAgentSecondTry({}, 1, keep); }, false},
        {"CheckTokenSellPrice", [&] { Gateway::CalculateSellPrice(star, 1, keep); }, {}},
        {"SellPlayerTokens", [&] { Gateway::SellPlayer(star, 1, keep); }, {}},
        {"CheckBuyoutCost", [&] { Gateway::CheckBuyoutCost(star, 1, keep); }, 9999},
        {"BuyoutPlayer", [&] { Gateway::BuyoutPlayer(star, 1, keep); }, false},
    };
    for (const auto& function : functions) {
        SCOPED_TRACE(function.name);
        // Clears what the previous failure left, then checks that waiting begins with the call
        // itself, before any polling, and that exactly one problem is reported by its end.
        const auto expectFailure = [&](const char* problem, std::optional<int> expected) {
            answer.reset();
            problems.clear();
            function.call();
            EXPECT_TRUE(waiting);
            Settle();
            EXPECT_FALSE(waiting);
            EXPECT_THAT(problems, ElementsAre(HasSubstr(problem)));
            EXPECT_EQ(answer, expected);
        };
        backend.failing[function.name] = test::kOutage;
        expectFailure("HTTP:503 ERROR:Unavailable -- Down for repairs", {});
        // The outage set above can stay in place: a scripted result is answered in RunFunction
        // before the request reaches Send, where failures are looked up.
        backend.results[function.name] = {.error = platform::ScriptError{"Crash", "line 3"}};
        expectFailure("Crash -- line 3", {});
        // Valid JSON, but a plain string instead of the expected answer. Assigning a whole new
        // result also removes the script error.
        backend.results[function.name] = {R"("nonsense")"};
        expectFailure("could not be read", function.whenUnreadable);
    }
}

TEST_F(GatewayTest, AnotherAnswerDoesNotEndTheWaitForAPayment) {
    const DCricketer& cricketer = *DCricketer::GetByIndex(2);
    const auto close = [](const auto&) { Gateway::CloseLoadingScreen(); };
    // Both answers try to close the loading screen, but the price check arrives while the sale is
    // still held, so the wait must outlast it.
    backend.held = {"SellPlayerTokens"};
    Gateway::SellPlayer(cricketer, 1, close);
    Gateway::CalculateSellPrice(cricketer, 1, close);
    Settle();
    EXPECT_TRUE(waiting);
    // Releasing puts the held answer in the queue, so it still takes polling to deliver it.
    backend.Release("SellPlayerTokens");
    Settle();
    EXPECT_FALSE(waiting);
}

TEST_F(GatewayTest, TitleDataSetsTheChanceOfACollectedPlayer) {
    // Without an entry the chance is 0.7, a readable entry sets its own value, and broken JSON
    // gives 0. The last case follows 0.25, so a value merely left over would be noticed.
    const std::pair<platform::Backend::TitleData, float> cases[] = {
        {{}, 0.7f},
        {{{"playerTokenData", R"({"PercentOfGettingExistingTokens":0.25})"}}, 0.25f},
        {{{"playerTokenData", "{"}}, 0.f}};
    for (const auto& [titleData, chance] : cases) {
        auto economy = platform::Economy::BuiltIn();
        economy.titleData = titleData;
        test::ScriptedBackend::Install(economy);
        // GetTitleData is passed as the success callback, so it runs once the sign-in to the newly
        // installed backend has been answered.
        Gateway::SignIn(Gateway::GetTitleData, {});
        Settle();
        EXPECT_EQ(Gateway::percentageChanceOfGettingExistingToken, chance);
    }
}

}  // namespace
}  // namespace QN
