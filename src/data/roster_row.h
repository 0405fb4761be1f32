#pragma once

#include "data/cricketer.h"
#include "data/d_cricketer.h"
#include "data/text_asset.h"

// A player's two forms are read from the same line of the roster, so they cannot disagree. Both throw
// `DataError`.

/// Leaves the bowling speed at 0: matches draw their own.
Cricketer ReadCricketer(const TextRow& row);
/// Also needs the three cells that only cards use: speed, keeper and legendary.
DCricketer ReadCard(const TextRow& row);
