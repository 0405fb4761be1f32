#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match/rules/ball_data.h"
#include "match/rules/batting_stats.h"
#include "match/rules/bowling_stats.h"

/// One innings: the two sides, their cards and every ball bowled.
struct Inning {
    std::shared_ptr<TeamInfo> teamBatting;
    std::shared_ptr<TeamInfo> teamBowling;
    /// The card of `teamBatting`.
    std::shared_ptr<BattingStats> chasingStats;
    /// The card of `teamBowling`.
    std::shared_ptr<BowlingStats> defendingStats;
    std::vector<std::shared_ptr<BallData>> balls;
    /// Stays 0; count with `GetBallsBowled`.
    int ballsBowled = 0;
    /// The wides and no-balls among `balls`.
    int extraBallsBowled = 0;

    Inning() = default;
    Inning(std::shared_ptr<TeamInfo> battingTeam, std::shared_ptr<TeamInfo> bowlingTeam);

    void SetupBatting();
    /// The first eleven bowl, except the keeper. Throws for a side of fewer.
    void SetupBowling();
    void SortBowlers();

    /// Numbers the ball and appends it.
    void AddBallData(BallData ball);
    /// Legal balls only.
    int GetBallsBowled() const { return static_cast<int>(balls.size()) - extraBallsBowled; }
    std::string PrintBallData() const;

    void Validate() const;
    SAVED_FIELDS(teamBatting, teamBowling, chasingStats, defendingStats, balls, ballsBowled,
                 extraBallsBowled);
};
