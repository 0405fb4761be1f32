// The gateway's calls of the seven server-side functions.

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "career/play_fab_controller.h"
#include "data/debug.h"

namespace QN {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kUnreadableBuyoutCost = 9999;

/// `value` as a whole number or a truth value, when that is what it holds.
template <class T>
std::optional<T> As(const Json& value) {
    // Strict about types: 12 reads as an int, while 12.5, "12" and null give nothing, and a bool
    // is not taken from 0 or 1.
    if (std::is_same_v<T, bool> ? value.is_boolean() : value.is_number_integer()) return value.get<T>();
    return std::nullopt;
}

/// A record's member; one that is missing reads as 0 or false.
template <class T>
std::optional<T> Member(const Json& record, const char* name) {
    // Missing and wrong are told apart: for "ts", {} gives 0, but {"ts": "x"} gives nothing. A
    // result that is no object, such as one that did not parse, gives nothing either.
    if (!record.is_object()) return std::nullopt;
    return record.contains(name) ? As<T>(record[name]) : T{};
}

// Any outcome other than Chasing and Tie is sent as "Def".
const char* OutcomeCode(Match::MatchOutcome outcome) {
    if (outcome == Match::MatchOutcome::Chasing) return "Cha";
    return outcome == Match::MatchOutcome::Tie ? "Tie" : "Def";
}

Json PickArguments(eFreeAgentPack pack, int tries) {
    return {{"tries", tries}, {"pk", ToString(pack)}};
}

std::string TokenEventBody(const DCricketer& cricketer, int tokens) {
    return Json{{"cricketer", cricketer.index}, {"tokens", tokens}}.dump();
}

}  // namespace

/// One call of a server-side function.
struct PlayFabController::Function {
    std::string name;
    Json arguments;
    /// What the log calls a result that cannot be read.
    std::string resultName = name;

    /// `read` takes the result, and answers whether it could.
    using Reader = std::function<bool(const Json&)>;

    // Counts no payment, so any other answer may end this wait; with the 1 that Settle passes, it
    // lasts until this call is answered.
    void Ask(Reader read) const { Call(std::move(read), 0); }
    /// For a function that moves gold or tickets.
    void Settle(Reader read) const { Call(std::move(read), 1); }

    // Begins the wait, sends the arguments as JSON text and sorts the answer. A refused request
    // goes to OnApiCallError, an error inside the function to Failed, and a result that `read`
    // turns down to Unreadable; all three end the wait through ReportProblem. After a good result
    // that is left to the caller's callback.
    void Call(Reader read, int payments) const {
        StartLoadingScreen();
        // Copies the whole object, because callers make a Function as a temporary that is gone
        // before the answer comes; a captured pointer would dangle.
        const auto answered = [*this, read, payments](const platform::FunctionResult& result) {
            // Comes before Failed and `read`, since both can lead to CloseLoadingScreen, which
            // does nothing while a payment is counted.
            openPayments_ -= payments;
            if (result.error) return Failed(*result.error);
            // Text that is not JSON does not throw here but reaches `read` as a discarded value,
            // which As and Member turn down.
            if (!read(Json::parse(result.json, nullptr, /*allow_exceptions=*/false))) Unreadable();
        };
        const auto refused = [payments](const platform::BackendError& error) {
            openPayments_ -= payments;
            OnApiCallError(error);
        };
        openPayments_ += payments;
        platform::Use<platform::Backend>().RunFunction(name, arguments.dump(), answered, refused);
    }

    /// For the two functions that take gold and answer whether they did.
    void Buy(std::string event, std::string eventBody, Callback<bool> onBought) const {
        Settle([=](const Json& result) {
            const auto bought = Member<bool>(result, "bought");
            if (bought) {
                WriteEvent(event, eventBody);
                GetInventory();
            }
            // An unreadable result is passed on as false, and the return below then raises the
            // problem as well. A readable false is a plain answer and raises none.
            onBought(bought.value_or(false));
            return bought.has_value();
        });
    }

    void Failed(const platform::ScriptError& error) const {
        Debug::LogError(fmt::format("{} -- {} \n {}", error.name, error.message, error.stackTrace));
        ReportProblem("SERVER ERROR", fmt::format("ERROR:{} -- {}", error.name, error.message));
    }

    void Unreadable() const {
        Debug::LogError(fmt::format("An error occured when attemtpting to deserialize the {}.", resultName));
        ReportProblem("SERVER ERROR", "The server's answer could not be read. Please try again.");
    }
};

void PlayFabController::FinishMatch(const CampaignMatch& played, Match::MatchOutcome outcome,
                                    Callback<MatchResults> onSettled, const std::string& key) {
    WriteEvent("player_match_finish", Json{{"outcome", outcome == Match::MatchOutcome::Chasing}}.dump());
    Json report = {{"id", played.index},         {"se", played.season},     {"tp", played.ticketPrice},
                   {"mr", OutcomeCode(outcome)}, {"ge", played.rewardGold}, {"pt", played.rewardTokensCount}};
    // Without a key the report has no such member at all, rather than an empty one.
    if (!key.empty()) report["key"] = key;
    Function{"PlayMatchTickets", report, "MatchEnergyResults"}.Settle([=](const Json& result) {
        const auto tickets = Member<int>(result, "ts");
        const auto gold = Member<int>(result, "ge");
        const auto tokens = Member<int>(result, "pte");
        // One member of the wrong type stops the whole result, so onSettled never hears of part of
        // a settlement.
        if (!tickets || !gold || !tokens) return false;
        GetInventory();
        onSettled(MatchResults{*tickets, *gold, *tokens});
        return true;
    });
}

void PlayFabController::GetFreeAgentSecondTryPrice(eFreeAgentPack pack, int tries, Callback<int> onPrice) {
    Function{"GetFreeAgentSecondTryPrice", PickArguments(pack, tries)}.Ask([=](const Json& result) {
        // The result is the bare number and not a record, so there is no member that could be
        // missing and read as 0.
        const auto price = As<int>(result);
        if (!price) return false;
        GetInventory();
        onPrice(*price);
        return true;
    });
}

void PlayFabController::BuyFreeAgentSecondTry(eFreeAgentPack pack, int tries, Callback<bool> onBought) {
    Function{"BuyFreeAgentSecondTry", PickArguments(pack, tries)}.Buy(
        "player_tokenpack_seconds", Json{{"pack", ToString(pack)}, {"tries", tries}}.dump(),
        std::move(onBought));
}

// The function is told only what GetOvr returns and the number of tokens, not which cricketer is
// meant.
void PlayFabController::CalculateSellPrice(const DCricketer& cricketer, int tokens, Callback<int> onPrice) {
    Function{"CheckTokenSellPrice", {{"po", cricketer.GetOvr()}, {"tk", tokens}}}.Ask(
        [=](const Json& result) {
            const auto price = As<int>(result);
            if (price) onPrice(*price);
            return price.has_value();
        });
}

void PlayFabController::SellPlayer(const DCricketer& cricketer, int tokens, Callback<bool> onSold) {
    // Made into text now, so that the reader keeps just this string until the answer comes and not
    // a copy of the cricketer.
    const std::string eventBody = TokenEventBody(cricketer, tokens);
    Function{"SellPlayerTokens", {{"po", cricketer.GetOvr()}, {"tk", tokens}}}.Settle(
        [=](const Json& result) {
            WriteEvent("player_sell_token", eventBody);
            const auto sold = As<bool>(result);
            // An unreadable result does not reach onSold; returning false makes Call report the
            // problem, which ends the wait.
            if (sold) onSold(*sold);
            return sold.has_value();
        });
}

void PlayFabController::CheckBuyoutCost(const DCricketer& cricketer, int tokensRequired,
                                        Callback<int> onCost) {
    const Json arguments = {{"po", cricketer.GetOvr()}, {"tr", tokensRequired}};
    Function{"CheckBuyoutCost", arguments, "BuyoutCost"}.Ask([=](const Json& result) {
        const auto cost = Member<int>(result, "cost");
        if (cost) GetInventory();
        // Called in either case: an unreadable result gives 9999 here, and the false returned next
        // raises the problem too.
        onCost(cost.value_or(kUnreadableBuyoutCost));
        return cost.has_value();
    });
}

void PlayFabController::BuyoutPlayer(const DCricketer& cricketer, int tokensRequired,
                                     Callback<bool> onBought) {
    // The same two values as in CheckBuyoutCost; a cost asked for earlier is not sent along.
    const Json arguments = {{"po", cricketer.GetOvr()}, {"tr", tokensRequired}};
    Function{"BuyoutPlayer", arguments, "BuyoutResult"}.Buy(
        "player_buyout_token", TokenEventBody(cricketer, tokensRequired), std::move(onBought));
}

}  // namespace QN
