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

    bool operator==(const Kit&) const = default;
};

Kit KitOf(const Team& team);

}  // namespace art
