#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/cricketer.h"

/// A team as matches and tournaments hold it. Saved by field name, so names, types and order are part of the
/// file format.
struct TeamInfo {
    static constexpr int kPlayersInSide = 11;

    int ID = 0;
    std::string name;
    /// In batting order; those after the first eleven are substitutes.
    std::vector<std::shared_ptr<Cricketer>> cricketers;
    /// The wicket-keeper's player number.
    int keeperID = 0;
    /// In credits.
    int cost = 300;
    float battingSkill = 100;
    float bowlingSkill = 100;

    // Each of these works from the squad as it is now, stores the skills it needed, and throws
    // `std::out_of_range` when the squad is short of eleven.

    /// The mean of the first eleven's seven best batters.
    float CalculateBattingSkill();
    /// The mean of the first eleven's six best bowlers.
    float CalculateBowlingSkill();
    float CalculateOverall();
    int GetOvr();
    int GetBatOvr();
    int GetBowlOvr();

    /// The squad's cards, null for a player who is not in the roster table.
    std::vector<const DCricketer*> GetDCricketers() const;
    const std::string& ToString() const { return name; }

    void Validate() const { nrbf::Require(cricketers.size() >= kPlayersInSide, "A side is short of eleven"); }
    SAVED_FIELDS(ID, name, cricketers, keeperID, cost, battingSkill, bowlingSkill);
};
