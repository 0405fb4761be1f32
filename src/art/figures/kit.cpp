/*
 * Makes the Kit a team's figures wear: its own colours, or whites on which the side's shirt colour
 * becomes the trim.
 */
#include "art/figures/kit.h"

#include "data/team.h"

namespace art {

Kit KitOf(const Team& team) {
    return {team.kit.shirt, team.kit.trousers, team.kit.trim, team.kitNameColour, team.isWomens};
}

Kit WhitesOf(const Team& team) {
    return {engine::Color::Hex(0xFAF6E8),
            engine::Color::Hex(0xEFE9D6),
            team.kit.shirt,
            engine::Color::Hex(0x16265C),
            team.isWomens,
            /*isWhites=*/true};
}

}  // namespace art
