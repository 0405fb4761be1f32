/*
 * Keeps a ledger of XP entries and derives totals from it.
 */
#include "profile/xperience.h"

#include <algorithm>

#include "profile/player_data.h"

int Xperience::GetXP() const {
    // Summed in 64 bits and narrowed once at the end.
    int64_t total = 0;
    for (const auto& entry : xp) total += entry->amount;
    return static_cast<int>(total);
}

XPEntries Xperience::ConsolidateXP(const XPEntries& entries) {
    XPEntries merged;
    for (const auto& entry : entries) {
        // Amounts of 10 and 5 under one reason become 15, and reasons keep the order of their
        // first appearance.
        const auto first = std::ranges::find(merged, entry->reason, &XPAccumulate::reason);
        if (first == merged.end()) {
            merged.push_back(entry);
        } else {
            (*first)->amount += entry->amount;
            (*first)->crReward += entry->crReward;
        }
    }
    return merged;
}

void Xperience::AddToXP(const XPEntries& entries) {
    xp.insert(xp.end(), entries.begin(), entries.end());
}

int Xperience::GetLastMatchCR() {
    const XPEntries& ledger = PlayerData::xpa->xp;
    int64_t credits = 0;
    for (const auto& entry : ledger) {
        // The last entry names the latest match: matches 7, 8, 8 with rewards 40, 20, 30 give 50.
        // An empty ledger never reaches `back()` and gives 0.
        if (entry->matchUnique == ledger.back()->matchUnique) credits += entry->crReward;
    }
    return static_cast<int>(credits);
}

std::string Xperience::ToString() const {
    return std::to_string(GetXP()) + " XP";
}
