#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "match/rules/ball_data.h"

/// The wickets that end an innings.
inline constexpr int kAllOut = 10;

/// The batting card of an innings.
struct BattingStats {
    /// The whole squad, in batting order.
    nrbf::Array<std::shared_ptr<Batter>> batters;
    /// Indices into `batters`: the striker, then the non-striker.
    std::array<int, 2> notOut{};
    int wicketsFallen = 0;
    /// Stays 0; count with `Inning::GetBallsBowled`.
    int ballsBowled = 0;
    int extras = 0;
    /// Index of the batter to whom the ball in play is credited.
    int lastFacingBatter = 0;
    bool isEndOfOver = false;

    const std::shared_ptr<Batter>& Striker() const { return batters.at(notOut[0]); }
    const std::shared_ptr<Batter>& NonStriker() const { return batters.at(notOut[1]); }

    int CalculateTotalScore() const;
    /// Null when no batter of the card is that cricketer.
    std::shared_ptr<Batter> GetBatterFromID(int id) const;
    /// The top scorer; the earlier of two level ones.
    std::shared_ptr<Batter> GetBestBatter() const;
    std::string ToString() const;

    static std::string ConvertOvers(int balls) { return BallData::ConvertOvers(balls); }

    /// Lays down a scenario's card. A row holds player number, runs, balls, fours and sixes, and optionally
    /// the bowler's number, the catcher's number and how he was out; what it leaves out or gives as 0 is
    /// drawn.
    void PresetData(int wicketsFallen, int extras, std::array<int, 2> notOuts,
                    const std::vector<std::vector<int>>& batterData,
                    const std::vector<std::shared_ptr<Bowler>>& bowlerTeam);

    /// Whether play can go on from this card. That of an innings long over may name nobody.
    bool IsCreaseOnCard() const;
    void Validate() const;
    SAVED_FIELDS(batters, notOut, wicketsFallen, ballsBowled, extras, lastFacingBatter, isEndOfOver);
};
