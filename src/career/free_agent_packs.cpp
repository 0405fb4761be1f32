/*
 * Defines the free agent packs by tier and draws them. A tier's rating range shapes the request
 * passed to DrawPack, and the same range limits which collected cricketer may be slipped in
 * afterwards.
 */
#include "career/free_agent_packs.h"

#include <algorithm>

#include "data/data.h"
#include "engine/base/random.h"

namespace QN {
namespace {

constexpr int kPackSize = 3;
constexpr int kLegendaryGoodRange = 10;

PackRequest RequestFor(eFreeAgentPack tier) {
    const OverallRange range = PackRange(tier);
    PackRequest request{.maxPlayers = kPackSize,
                        .maxOverall = range.max,
                        .guaranteeGood = kPackSize,
                        .goodRange = range.max - range.min,
                        .duplicatesInPack = true,
                        .duplicatesInSquad = true};
    // These two tiers guarantee one good card instead of three.
    if (tier == eFreeAgentPack::Silver || tier == eFreeAgentPack::Bronze) request.guaranteeGood = 1;
    if (tier == eFreeAgentPack::Legendary) {
        request.guaranteeGood = 0;
        request.goodRange = kLegendaryGoodRange;
    }
    return request;
}

}  // namespace

std::string ToString(eFreeAgentPack tier) {
    static constexpr std::array kNames = {"Legendary", "Allstar", "Gold", "Silver", "Bronze"};
    // The names are indexed by the tier's number, so they must follow the enum's order. GetPackId
    // builds catalog ids from them.
    return kNames.at(static_cast<size_t>(tier));
}

std::string GetPackId(eFreeAgentPack tier) {
    return "freeAgentPack" + ToString(tier);
}

OverallRange PackRange(eFreeAgentPack tier) {
    const auto& types = Data::PlayerCardType();
    switch (tier) {
        case eFreeAgentPack::Legendary: return {types.Legendary().threshold, types.Legendary().maxValue};
        case eFreeAgentPack::Allstar: return {types.Allstar().threshold, types.Allstar().maxValue};
        // Gold, Silver and Bronze packs each cover two card tiers, the plain one and its rare one.
        case eFreeAgentPack::Gold: return {types.Gold().threshold, types.GoldRare().maxValue};
        case eFreeAgentPack::Silver: return {types.Silver().threshold, types.SilverRare().maxValue};
        case eFreeAgentPack::Bronze: break;
    }
    return {types.Bronze().threshold, types.BronzeRare().maxValue};
}

Cricketers DrawFreeAgentPack(eFreeAgentPack tier, const Squad& squad, float collectedChance) {
    const bool offersCollected = engine::Random().Value() < collectedChance;
    Cricketers pack = DrawPack(RequestFor(tier), squad);
    if (offersCollected) {
        const OverallRange range = PackRange(tier);
        // The collected cricketer replaces the last card, so the pack keeps its size. If the squad
        // has no token in the range, the drawn card stays.
        if (const DCricketer* collected = squad.GetRandomToken(range.min, range.max)) pack.back() = collected;
    }
    return pack;
}

void SortPack(Cricketers& pack, const Squad& squad) {
    // False sorts before true, so cricketers without a token in the squad come first, each group
    // by rising rating: new 80, owned 60, new 70 becomes new 70, new 80, owned 60.
    std::ranges::stable_sort(pack, {}, [&](const DCricketer* cricketer) {
        return std::pair(squad.ContainsToken(*cricketer), cricketer->GetOvr());
    });
}

}  // namespace QN
