#pragma once

#include "engine/base/color.h"

namespace art {

/// A side's colours. Trousers, pads, headgear and lettering are worked out from these two.
struct Kit {
    engine::Color shirt = engine::Color::Hex(0x1F5FD0);
    engine::Color trim = engine::Color::Hex(0xFFC629);

    bool operator==(const Kit&) const = default;
};

}  // namespace art
