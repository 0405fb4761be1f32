#pragma once

#include <memory>
#include <string>

#include "match/rules/cricket_player.h"
#include "platform/nrbf/record.h"

/// One bowler's figures in an innings.
struct Bowler : CricketPlayer {
    /// Legal balls only.
    int ballsBowled = 0;
    int wickets = 0;
    /// Every run conceded while he bowls, wides and byes included.
    int runs = 0;
    int wides = 0;
    int maidens = 0;

    Bowler() = default;
    Bowler(std::shared_ptr<TeamInfo> team, std::shared_ptr<Cricketer> cricketer);

    void EndBall(bool lastBallWide);
    /// "3-27".
    std::string PrintStats() const;

    void Validate() const;
    SAVED_FIELDS(ballsBowled, wickets, runs, wides, maidens, teamIndex, myTeam, myCricketer);
};
