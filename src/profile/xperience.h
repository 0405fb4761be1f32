#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/nrbf/record.h"

/// One award of XP and credits.
struct XPAccumulate {
    std::string reason;
    /// May be negative.
    int amount = 0;
    /// The id of the match that earned it.
    int matchUnique = 0;
    int crReward = 0;

    XPAccumulate() = default;
    XPAccumulate(int amount, std::string reason, int matchUnique, int crReward)
        : reason(std::move(reason)), amount(amount), matchUnique(matchUnique), crReward(crReward) {}

    SAVED_FIELDS(reason, amount, matchUnique, crReward);
};

using XPEntries = std::vector<std::shared_ptr<XPAccumulate>>;

/// The ledger of every award: one entry per reason per finished match.
struct Xperience {
    XPEntries xp;

    int GetXP() const;
    /// Merges one match's entries by reason, into the first entry of each.
    static XPEntries ConsolidateXP(const XPEntries& entries);
    void AddToXP(const XPEntries& entries);
    /// The credits of the last match in the profile's ledger.
    static int GetLastMatchCR();
    std::string ToString() const;

    SAVED_FIELDS(xp);
};
