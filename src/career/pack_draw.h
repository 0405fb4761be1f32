#pragma once

#include <string>

#include "career/squad.h"

namespace QN {

/// What a pack of cricketers must hold.
struct PackRequest {
    int maxPlayers = 1;
    /// Everyone is rated below this.
    int maxOverall = 100;
    /// This many are rated within `goodRange` of the maximum.
    int guaranteeGood = 0;
    int goodRange = 0;
    /// The pack's second half is drawn from `country` until `requiredCountry` are from there.
    std::string country = "All";
    int requiredCountry = 0;
    bool duplicatesInPack = false;
    bool duplicatesInSquad = false;
    int batters = 0;
    int bowlers = 0;
    int keepers = 0;
    /// Raises the maximum a little, since a side's overall lies below its players' best ratings.
    bool adjustToMatchTeamOverall = false;
};

/// In draw order. When nobody fits a pick, it gives up the country, then the rating floor, then the role;
/// a member of `squad` is taken only when nobody else is left, and it throws when nobody is.
Cricketers DrawPack(const PackRequest& request, const Squad& squad);

}  // namespace QN
