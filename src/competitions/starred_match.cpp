#include "competitions/starred_match.h"

#include <fmt/core.h>

std::string StarredMatch::ToString() const {
    return fmt::format("{} ({}/3), {}req, v{}", match->ToString(), bestStar, starsRequired, version);
}

void StarredMatch::Validate() const {
    nrbf::Require(match != nullptr, "A scenario lacks its match");
}
