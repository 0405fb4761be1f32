#pragma once

#include <memory>
#include <string>

#include "match/rules/batter.h"
#include "match/rules/bowler.h"

inline constexpr int kBallsPerOver = 6;

/// One delivery of an innings.
struct BallData {
    enum class BallResult { Dot, Runs, Wide, NoBall, Wicket, LegBye, Bye };

    BallResult result = BallResult::Dot;
    /// The legal balls bowled before this one; `Inning::AddBallData` sets it.
    int ballNumber = 0;
    int runsScored = 0;
    std::shared_ptr<Batter> batter;
    float shotAngle = 0;
    float shotPower = 0;
    float shotTiming = 0;
    std::shared_ptr<Bowler> bowler;
    float ballAngle = 0;
    float ballSpinSwing = 0;
    float ballLength = 0;
    bool bowlingSide_Right = false;
    int fieldSetup = 0;
    int fieldingAlgorithm = 0;

    bool IsLegal() const { return result != BallResult::Wide && result != BallResult::NoBall; }
    /// The code in an over's summary: "[.]", "[4]", "[wd]", "[W]".
    std::string ToString() const;

    /// 13 balls as "2.1".
    static std::string ConvertOvers(int balls);

    SAVED_FIELDS(result, ballNumber, runsScored, batter, shotAngle, shotPower, shotTiming, bowler, ballAngle,
                 ballSpinSwing, ballLength, bowlingSide_Right, fieldSetup, fieldingAlgorithm);
};
