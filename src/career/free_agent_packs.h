#pragma once

#include <array>
#include <string>

#include "career/pack_draw.h"

namespace QN {

enum class eFreeAgentPack { Legendary, Allstar, Gold, Silver, Bronze };

inline constexpr std::array kFreeAgentPacks = {eFreeAgentPack::Bronze, eFreeAgentPack::Silver,
                                               eFreeAgentPack::Gold, eFreeAgentPack::Allstar,
                                               eFreeAgentPack::Legendary};

/// The face of a pack.
struct PlayerPackSprite {
    eFreeAgentPack packType = eFreeAgentPack::Bronze;
    /// An asset name.
    std::string sprite;
};

/// Both ends included.
struct OverallRange {
    int min = 0;
    int max = 0;
};

/// The member's name, which the card-type sheet and the backend know the tier by.
std::string ToString(eFreeAgentPack tier);
/// The tier's item in the backend's catalog.
std::string GetPackId(eFreeAgentPack tier);
OverallRange PackRange(eFreeAgentPack tier);

/// Three cricketers. With a chance of `collectedChance`, the last is one whose tokens the squad holds.
Cricketers DrawFreeAgentPack(eFreeAgentPack tier, const Squad& squad, float collectedChance);
/// Weakest first, with those whose tokens the squad holds after the rest.
void SortPack(Cricketers& pack, const Squad& squad);

}  // namespace QN
