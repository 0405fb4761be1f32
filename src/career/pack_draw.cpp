#include "career/pack_draw.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/random.h"

namespace QN {
namespace {

using Attribute = DCricketer::eAttribute;

constexpr int kTeamOverallAllowance = 3;

/// The filters for the next pick. The last are the first to be given up.
struct Filters {
    std::vector<AttributeStruct> list;
    size_t essential = 0;
};

Filters NextFilters(const PackRequest& request, const Cricketers& picked) {
    const int cap = request.maxOverall + (request.adjustToMatchTeamOverall ? kTeamOverallAllowance : 0);
    Filters filters{{{Attribute::OverallLess, cap}}};
    if (!request.duplicatesInPack) {
        AttributeStruct& others = filters.list.emplace_back(AttributeStruct{Attribute::NotDuplicate});
        for (const DCricketer* cricketer : picked) others.valueObject.push_back(cricketer->index);
    }
    filters.essential = filters.list.size();

    // Adds `filter` while fewer than `quota` of the picks pass it.
    const auto owe = [&](int quota, const AttributeStruct& filter) {
        const bool owed =
            quota > std::ranges::count_if(picked, [&](const DCricketer* cricketer) {
                return cricketer->DoesHaveAttribute(filter.attribute, filter.value, filter.valueString);
            });
        if (owed) filters.list.push_back(filter);
        return owed;
    };
    if (!owe(request.batters, {Attribute::Batter}) && !owe(request.keepers, {Attribute::Keeper}))
        owe(request.bowlers, {Attribute::Bowler});
    owe(request.guaranteeGood, {Attribute::OverallGreaterEqual, cap - request.goodRange});
    if (std::ssize(picked) > request.maxPlayers / 2 && request.country != "All")
        owe(request.requiredCountry, {Attribute::Country, 0, request.country});
    return filters;
}

/// Those who fit the most filters. Unless `squad` is null, its members count only once nobody else fits even
/// the essential filters: a player on both sides of a match is a worse fault than a missed quota.
Cricketers Candidates(Filters filters, const Squad* squad) {
    Cricketers essential;
    for (;; filters.list.pop_back()) {
        Cricketers found = DCricketer::GetDCricketersByAttributes(filters.list);
        if (filters.list.size() == filters.essential) essential = found;
        if (squad) std::erase_if(found, [&](const DCricketer* c) { return squad->HasCricketer(c->index); });
        if (!found.empty()) return found;
        if (filters.list.size() == filters.essential) return essential;
    }
}

}  // namespace

Cricketers DrawPack(const PackRequest& request, const Squad& squad) {
    Cricketers picked;
    while (std::ssize(picked) < request.maxPlayers) {
        const Cricketers candidates =
            Candidates(NextFilters(request, picked), request.duplicatesInSquad ? nullptr : &squad);
        if (candidates.empty())
            throw std::runtime_error(fmt::format("The roster has fewer than {} cricketers rated below {}",
                                                 request.maxPlayers, request.maxOverall));
        picked.push_back(candidates[engine::Random().Range(0, static_cast<int>(candidates.size()))]);
    }
    return picked;
}

}  // namespace QN
