/*
 * Runs the embedded backend on a database file in a sandbox and checks accounts, purchases, ticket
 * recharge and the priced functions against a small economy. Every request is only queued: its
 * answer or error arrives during Poll, so the helpers send, poll once and then return what the
 * callbacks stored. Starting again opens the same file under a chosen device, which is how the
 * tests switch accounts and imitate a restart. Balances carry over from step to step within a
 * test, so the order of its steps matters.
 */
#include "platform/backend/embedded_backend.h"

#include <gmock/gmock.h>

#include "engine/base/strings.h"
#include "support/sandbox.h"

namespace platform {
namespace {

using testing::HasSubstr;

// An account starts with 100 GL and 3 TK, and TK refills by one every 60 seconds up to 3. The last
// test swaps pieces of this text by exact match, so a change of spacing here can leave its faults
// without effect.
constexpr const char* kEconomy = R"({
    "titleData": {}, "catalogId": "Main",
    "currencies": {"GL": {"initial": 100}, "TK": {"initial": 3, "rechargeMaximum": 3, "rechargeSeconds": 60}},
    "catalog": {"tickets": {"TK": 5}, "gift": {"TK": 1}},
    "stores": {"Shop": {"tickets": {"GL": 60}, "gift": {}}},
    "match": {"goldPercent": {"Cha": 100, "Tie": 50, "Def": 20}, "goldLimit": 500, "tokenLimit": 2},
    "extraPickPrices": {"Bronze": [40, 140]},
    "tokenPrices": [[50, 20], [70, 60]], "tokenSalePercent": 25})";

class EmbeddedBackendTest : public testing::Test {
protected:
    EmbeddedBackendTest() { Start("phone"); }

    void Start(const std::string& device) {
        // emplace destroys the previous backend before it builds the next, so the two never hold
        // the file at once.
        backend.emplace(sandbox.Folder() / "backend.sqlite", Economy::Parse(kEconomy, "test"));
        // An empty device name leaves the backend open but not signed in.
        if (device.empty()) return;
        backend->SignIn("title", device, Ignore, keepError);
        backend->Poll();
    }

    Inventory Balances() {
        Inventory result;
        backend->GetInventory([&](const Inventory& inventory) { result = inventory; }, keepError);
        // The callback writes to a local variable, so the answer has to arrive here, before the
        // return. After an error the inventory stays empty.
        backend->Poll();
        return result;
    }
    std::pair<int, int> GoldAndTickets() { return {Balances().balances["GL"], Balances().balances["TK"]}; }

    std::optional<BackendError::Code> Buy(const Purchase& purchase) {
        // Cleared first, since an error left from an earlier call would make a successful purchase
        // look refused. An empty result means success.
        error.reset();
        backend->PurchaseItem(purchase, Ignore, keepError);
        backend->Poll();
        return error ? std::optional(error->code) : std::nullopt;
    }

    std::string Call(const std::string& name, const std::string& arguments) {
        // This text stays when the request itself fails, and that error goes to keepError. An
        // error raised within the function comes back as its name instead.
        std::string answer = "no answer";
        const auto keep = [&](const FunctionResult& result) {
            answer = result.error ? result.error->name : result.json;
        };
        backend->RunFunction(name, arguments, keep, keepError);
        backend->Poll();
        return answer;
    }

    static void Ignore() {}

    // Declared before the backend so that it is destroyed after it, while the database folder is
    // still needed.
    test::Sandbox sandbox;
    std::optional<EmbeddedBackend> backend;
    std::optional<BackendError> error;
    Backend::OnError keepError = [this](const BackendError& e) { error = e; };
};

TEST_F(EmbeddedBackendTest, ServesNothingInsideTheRequestOrBeforeSignIn) {
    Start("");
    backend->GetInventory([](const Inventory&) { FAIL(); }, keepError);
    // The request returns without any error, and only the poll below may deliver one.
    EXPECT_FALSE(error);
    backend->Poll();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, BackendError::NotSignedIn);
}

TEST_F(EmbeddedBackendTest, EachDeviceKeepsItsOwnAccountAcrossRestarts) {
    EXPECT_FALSE(Buy({"tickets", "GL", 60}));
    // The quotes would break a statement joined from strings, so the event must be stored as plain
    // data. The device name below tests the same for accounts.
    backend->WriteEvent({"bought", 77, R"({"item":"'); DROP TABLE events;--"})"}, Ignore, keepError);
    backend->Poll();

    Start("tablet' OR '1'='1");
    EXPECT_EQ(GoldAndTickets(), std::pair(100, 3));
    EXPECT_TRUE(backend->Events().empty());
    Start("phone");
    // 100 - 60 = 40 GL and 3 + 5 = 8 TK. The recharge maximum of 3 does not cap bought tickets.
    EXPECT_EQ(GoldAndTickets(), std::pair(40, 8));
    ASSERT_EQ(backend->Events().size(), 1u);
    EXPECT_EQ(backend->Events()[0].utcTime, 77);
}

TEST_F(EmbeddedBackendTest, ARefusedPurchaseChangesNothing) {
    ASSERT_FALSE(Buy({"tickets", "GL", 60}));
    // With 40 GL left the right price of 60 cannot be paid. Other offers miss the listed price or
    // name a currency without one. The gift has no price, so it can only be taken free, through
    // the store that lists it.
    const std::pair<Purchase, BackendError::Code> cases[] = {
        {{"tickets", "GL", 60}, BackendError::InsufficientFunds},
        {{"tickets", "GL", 30}, BackendError::WrongPrice},
        {{"tickets", "GL", -1}, BackendError::WrongPrice},
        {{"tickets", "TK", 0}, BackendError::WrongPrice},
        {{"tickets", "", 0, "Shop"}, BackendError::WrongPrice},
        {{"gift", "GL", -50}, BackendError::WrongPrice},
        {{"gift", "", 0, "Elsewhere"}, BackendError::ItemNotFound},
        {{"yacht", "GL", 1}, BackendError::ItemNotFound},
    };
    for (const auto& [purchase, code] : cases)
        EXPECT_EQ(Buy(purchase), code) << purchase.itemId << purchase.price;
    EXPECT_EQ(GoldAndTickets(), std::pair(40, 8));
    EXPECT_FALSE(Buy({"gift", "", 0, "Shop"}));
    EXPECT_EQ(GoldAndTickets(), std::pair(40, 9));
}

TEST_F(EmbeddedBackendTest, TicketsRechargeByTheClockFromTheMomentTheyAreSpent) {
    Balances();
    // These 1000 seconds pass with tickets full and must not count towards the first refill.
    sandbox.now += 1000;
    Call("PlayMatchTickets", R"({"id":0,"se":0,"tp":3,"mr":"Def","ge":0,"pt":0})");

    // At 59 seconds one is missing, and at 60 the first ticket comes. The next 70 bring one and
    // carry 10 over, leaving 50 to wait. A clock set back keeps the tickets and starts a full 60
    // seconds. At the maximum, time adds nothing.
    const struct {
        int wait, tickets, toNext;
    } steps[] = {{59, 0, 1}, {1, 1, 60}, {70, 2, 50}, {-5000, 2, 60}, {60, 3, 60}, {100000, 3, 60}};
    for (const auto& step : steps) {
        sandbox.now += step.wait;
        Inventory inventory = Balances();
        EXPECT_EQ(inventory.balances["TK"], step.tickets) << step.wait;
        EXPECT_EQ(inventory.recharges["TK"].secondsToNextUnit, step.toNext) << step.wait;
    }
}

// The payment of 50 is scaled by result: Cha gives 50, Tie 25 and Def 10, so gold runs 150, 175,
// 185. The third match asks for 4 tickets with one left and takes just that one. A third try costs
// 140, the last listed price.
TEST_F(EmbeddedBackendTest, FunctionsPriceChargeAndPay) {
    // Token prices are interpolated: 60 lies midway between 50 and 70, so one costs 40 and two
    // cost 80. Below the first entry its price of 20 holds, so three sell for 60 x 25% = 15. Two
    // at 70 bring 120 x 25% = 30.
    const struct {
        const char *name, *arguments, *result;
        int gold, tickets;
    } steps[] = {
        {"PlayMatchTickets", R"({"id":5,"se":2,"tp":1,"mr":"Cha","ge":50,"pt":2})",
         R"({"ge":50,"pte":2,"ts":1})", 150, 2},
        {"PlayMatchTickets", R"({"id":-1,"se":-1,"tp":1,"mr":"Tie","ge":50,"pt":2})",
         R"({"ge":25,"pte":0,"ts":1})", 175, 1},
        {"PlayMatchTickets", R"({"id":0,"se":0,"tp":4,"mr":"Def","ge":50,"pt":2})",
         R"({"ge":10,"pte":0,"ts":1})", 185, 0},
        {"GetFreeAgentSecondTryPrice", R"({"tries":3,"pk":"Bronze"})", "140", 185, 0},
        {"BuyFreeAgentSecondTry", R"({"tries":1,"pk":"Bronze"})", R"({"bought":true})", 145, 0},
        {"CheckBuyoutCost", R"({"po":60,"tr":2})", R"({"cost":80})", 145, 0},
        {"BuyoutPlayer", R"({"po":60,"tr":2})", R"({"bought":true})", 65, 0},
        {"BuyoutPlayer", R"({"po":99,"tr":2})", R"({"bought":false})", 65, 0},
        {"BuyFreeAgentSecondTry", R"({"tries":2,"pk":"Bronze"})", R"({"bought":false})", 65, 0},
        {"CheckTokenSellPrice", R"({"po":40,"tk":3})", "15", 65, 0},
        {"SellPlayerTokens", R"({"po":70,"tk":2})", "true", 95, 0},
        // A result sent again under its key is paid once; another key is another match.
        {"PlayMatchTickets", R"({"id":1,"se":2,"tp":0,"mr":"Cha","ge":50,"pt":1,"key":"a"})",
         R"({"ge":50,"pte":1,"ts":0})", 145, 0},
        {"PlayMatchTickets", R"({"id":1,"se":2,"tp":0,"mr":"Cha","ge":50,"pt":1,"key":"a"})",
         R"({"ge":50,"pte":1,"ts":0})", 145, 0},
        {"PlayMatchTickets", R"({"id":1,"se":2,"tp":0,"mr":"Tie","ge":50,"pt":1,"key":"b"})",
         R"({"ge":25,"pte":0,"ts":0})", 170, 0},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Call(step.name, step.arguments), step.result) << step.arguments;
        EXPECT_EQ(GoldAndTickets(), std::pair(step.gold, step.tickets)) << step.arguments;
    }
}

TEST_F(EmbeddedBackendTest, BadArgumentsAreAScriptErrorAndChangeNothing) {
    // A payment of 501 is one above the gold limit. The third try can be priced but not bought, as
    // the list has two prices. 4294967297 is 2^32 + 1 and would pass as 1 if it were cut to 32
    // bits.
    const std::pair<const char*, const char*> cases[] = {
        {"PlayMatchTickets", R"({"id":0,"se":0,"tp":-1,"mr":"Cha","ge":50,"pt":0})"},
        {"PlayMatchTickets", R"({"id":0,"se":0,"tp":1,"mr":"Won","ge":50,"pt":0})"},
        {"PlayMatchTickets", R"({"id":0,"se":0,"tp":1,"mr":"Cha","ge":501,"pt":0})"},
        {"BuyFreeAgentSecondTry", R"({"tries":3,"pk":"Bronze"})"},
        {"BuyFreeAgentSecondTry", R"({"tries":1,"pk":7})"},
        {"BuyoutPlayer", R"({"po":60,"tr":-2})"},
        {"SellPlayerTokens", R"({"po":60,"tk":4294967297})"},
        {"SellPlayerTokens", R"({"po":"60","tk":1})"},
        {"SellPlayerTokens", "{"},
    };
    for (const auto& [name, arguments] : cases)
        EXPECT_EQ(Call(name, arguments), "InvalidArgument") << arguments;
    EXPECT_EQ(GoldAndTickets(), std::pair(100, 3));

    // An unknown function fails as a request, not as a script, so the error is found in keepError.
    EXPECT_EQ(Call("PrintMoney", "{}"), "no answer");
    EXPECT_EQ(error.value().code, BackendError::FunctionNotFound);
}

TEST(Economy, AMalformedFileIsRefusedByName) {
    // In turn: a negative price, an unknown currency, an item missing from the catalog, a recharge
    // without its seconds, and two token prices for the same 50.
    const std::pair<const char*, const char*> faults[] = {{R"({"GL": 60})", R"({"GL": -60})"},
                                                          {R"({"GL": 60})", R"({"XX": 60})"},
                                                          {R"("gift": {}})", R"("yacht": {}})"},
                                                          {R"(, "rechargeSeconds": 60)", ""},
                                                          {"[70, 60]", "[50, 60]"}};
    for (const auto& fault : faults) {
        EXPECT_THAT(
            [&] { Economy::Parse(engine::ReplaceAll(kEconomy, fault.first, fault.second), "prices.json"); },
            testing::ThrowsMessage<std::runtime_error>(HasSubstr("prices.json")))
            << fault.second;
    }
}

}  // namespace
}  // namespace platform
