#pragma once

#include <string>
#include <vector>

#include "career/cards.h"
#include "data/d_cricketer.h"
#include "engine/base/event.h"
#include "engine/base/per_run.h"

namespace QN {

using Cricketers = std::vector<const DCricketer*>;

/// The career's side, by player number, and the tokens collected towards others.
class Squad {
public:
    /// How many tokens bring a cricketer into the side.
    static constexpr int MAXTOKENS = 3;
    /// How many cricketers' tokens may be kept at once.
    static constexpr int kMostTokenHolders = 6;

    struct Tokens {
        int player = 0;
        int held = 0;

        bool operator==(const Tokens&) const = default;
    };

    struct TokenCounts {
        int held = 0;
        int required = MAXTOKENS;

        int Missing() const { return required - held; }
    };

    static inline auto& OnSquadChanged = engine::PerRun<engine::Event<>>();

    /// In batting order.
    std::vector<int> players;
    /// Cards of cricketers who were in the side already.
    std::vector<int> bench;
    /// One entry per cricketer, oldest first.
    std::vector<Tokens> playerTokens;

    void AddCards(const std::vector<Card>& cards);
    void AddDCricketers(const Cricketers& cricketers);
    Cricketers GetDCricketers() const;
    bool HasCricketer(int index) const;

    bool ContainsToken(const DCricketer& cricketer) const;
    TokenCounts GetTokenCounts(int index) const;
    void AddPlayerToken(int cricketerID);
    void RemovePlayerTokens(const DCricketer& cricketer);
    /// One of those being collected whose overall is in the range, both ends included; null when none is.
    const DCricketer* GetRandomToken(int packOverallMin, int packOverallMax) const;
    /// The newcomer bats last. Throws when `playerToRemove` is not in the side.
    void SwapPlayerToken(const DCricketer& tokenPlayerToAdd, const DCricketer& playerToRemove);

    void Refresh() const { OnSquadChanged.Raise(); }
    std::string ToString() const;

private:
    void AddPlayer(int id);
};

}  // namespace QN
