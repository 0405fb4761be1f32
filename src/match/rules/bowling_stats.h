#pragma once

#include <memory>
#include <vector>

#include "match/rules/bowler.h"

/// The bowling card of an innings.
struct BowlingStats {
    /// Best first.
    std::vector<std::shared_ptr<Bowler>> bowlers;
    /// Index of the bowler of this over.
    int currentBowler = 0;
    bool isEndOfOver = false;

    /// Null when no bowler of the card is that cricketer.
    std::shared_ptr<Bowler> GetBowlerFromID(int id) const;
    const std::shared_ptr<Bowler>& GetCurrentBowler() const { return bowlers.at(currentBowler); }
    /// Most wickets, then fewest runs; the first of the card while nobody has a wicket.
    std::shared_ptr<Bowler> GetBestBowler() const;

    /// Puts a scenario's bowlers, given by player number, at the top of the card.
    void PresetData(const std::vector<int>& IDs);

    void Validate() const;
    SAVED_FIELDS(bowlers, currentBowler, isEndOfOver);
};
