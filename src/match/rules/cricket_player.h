#pragma once

#include <memory>
#include <string>

#include "data/cricketer.h"
#include "data/team_info.h"

/// Ties an entry of a batting or bowling card to its side and its cricketer.
struct CricketPlayer {
    int teamIndex = 0;
    std::shared_ptr<TeamInfo> myTeam;
    std::shared_ptr<Cricketer> myCricketer;

    const std::shared_ptr<Cricketer>& GetCricketer() const { return myCricketer; }
    /// With `lastName` the name he is called by; without, his last name when `ind` is 1, else his first.
    std::string GetName(bool lastName, int ind = 0) const;
};
