#pragma once

#include "engine/base/color.h"

class Team;

namespace art {

/// A side's colours. Pads and headgear are worked out from them.
struct Kit {
    engine::Color shirt = engine::Color::Hex(0x1F5FD0);
    engine::Color trousers = engine::Color::Hex(0x174AA6);
    engine::Color trim = engine::Color::Hex(0xFFC629);
    engine::Color lettering = engine::kWhite;
    bool isWomens = false;
    /// Whites are worn under caps and helmets of the trim's colour.
    bool isWhites = false;

    bool operator==(const Kit&) const = default;
};

Kit KitOf(const Team& team);
/// For a Test match: cream, trimmed with the side's colour.
Kit WhitesOf(const Team& team);

}  // namespace art
