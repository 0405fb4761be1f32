#include "art/figures/kit.h"

#include "data/team.h"

namespace art {

Kit KitOf(const Team& team) {
    return {team.kit.shirt, team.kit.trousers, team.kit.trim, team.kitNameColour, team.isWomens};
}

}  // namespace art
