/*
 * Keeps the side and its bench as lists of cricketer numbers, with a separate list of token
 * counts. Cards and cricketers both join through `AddPlayer`, which picks the list and raises
 * `OnSquadChanged`. Token changes and `SwapPlayerToken` raise nothing themselves; `Refresh` does
 * that for a caller who wants listeners told.
 */
#include "career/squad.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/random.h"

namespace QN {
namespace {

bool Holds(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

}  // namespace

void Squad::AddCards(const std::vector<Card>& cards) {
    for (const Card& card : cards) {
        if (card.type == Card::CardType::Cricketer) AddPlayer(card.id);
    }
}

void Squad::AddDCricketers(const Cricketers& cricketers) {
    for (const DCricketer* cricketer : cricketers) AddPlayer(cricketer->index);
}

// A number already in `players` goes to the bench, and so does every further copy, so the bench
// can hold duplicates. The event is raised per cricketer, so listeners can run while a batch is
// still half added.
void Squad::AddPlayer(int id) {
    (Holds(players, id) ? bench : players).push_back(id);
    OnSquadChanged.Raise();
}

Cricketers Squad::GetDCricketers() const {
    Cricketers side;
    for (int id : players) side.push_back(DCricketer::GetByIndex(id));
    return side;
}

bool Squad::HasCricketer(int index) const {
    return Holds(players, index) || Holds(bench, index);
}

bool Squad::ContainsToken(const DCricketer& cricketer) const {
    return std::ranges::find(playerTokens, cricketer.index, &Tokens::player) != playerTokens.end();
}

Squad::TokenCounts Squad::GetTokenCounts(int index) const {
    const auto tokens = std::ranges::find(playerTokens, index, &Tokens::player);
    // Sets `held` alone; `required` keeps its default, so a cricketer without an entry reads 0 of
    // 3.
    return {tokens == playerTokens.end() ? 0 : tokens->held};
}

void Squad::AddPlayerToken(int cricketerID) {
    const auto tokens = std::ranges::find(playerTokens, cricketerID, &Tokens::player);
    if (tokens == playerTokens.end())
        playerTokens.push_back({cricketerID, 1});
    else
        ++tokens->held;
}

void Squad::RemovePlayerTokens(const DCricketer& cricketer) {
    std::erase_if(playerTokens, [&](const Tokens& tokens) { return tokens.player == cricketer.index; });
}

// Every holder in range counts once, however many tokens he has, and the pick takes no token away.
// A number without a cricketer is skipped.
const DCricketer* Squad::GetRandomToken(int packOverallMin, int packOverallMax) const {
    Cricketers inRange;
    for (const Tokens& tokens : playerTokens) {
        const DCricketer* cricketer = DCricketer::GetByIndex(tokens.player);
        if (cricketer && cricketer->GetOvr() >= packOverallMin && cricketer->GetOvr() <= packOverallMax)
            inRange.push_back(cricketer);
    }
    return inRange.empty() ? nullptr : inRange[engine::Random().Range(0, static_cast<int>(inRange.size()))];
}

void Squad::SwapPlayerToken(const DCricketer& tokenPlayerToAdd, const DCricketer& playerToRemove) {
    const auto leaver = std::ranges::find(players, playerToRemove.index);
    // Checked before anything changes, so a throw leaves both the tokens and the side as they
    // were.
    if (leaver == players.end())
        throw std::invalid_argument(playerToRemove.FullName() + " is not in the side");
    RemovePlayerTokens(tokenPlayerToAdd);
    // Closes the gap instead of filling it: with 5, 8, 9 in the side, swapping 8 for 4 gives 5, 9,
    // 4.
    players.erase(leaver);
    players.push_back(tokenPlayerToAdd.index);
}

std::string Squad::ToString() const {
    std::string text = "SQUAD\n";
    for (int id : players) text += std::to_string(id) + "\n";
    text += "BENCH:\n";
    for (int id : bench) text += std::to_string(id) + "\n";
    return text;
}

}  // namespace QN
