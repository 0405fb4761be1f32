/*
 * Builds the two cards of an innings from its sides and keeps the log of its balls. The
 * constructor needs both sides, since the batting card takes the whole batting side and the
 * bowling card leaves out the keeper. Balls must be added through the one method that keeps the
 * count of extras in step, because the number of legal balls is derived from it.
 */
#include "match/rules/inning.h"

#include <fmt/core.h>

#include <algorithm>

Inning::Inning(std::shared_ptr<TeamInfo> battingTeam, std::shared_ptr<TeamInfo> bowlingTeam)
    : teamBatting(std::move(battingTeam)), teamBowling(std::move(bowlingTeam)) {
    SetupBatting();
    SetupBowling();
}

void Inning::SetupBatting() {
    chasingStats = std::make_shared<BattingStats>();
    for (const auto& cricketer : teamBatting->cricketers) {
        chasingStats->batters.push_back(std::make_shared<Batter>(teamBatting, cricketer));
    }
    // Indexes into the card: the first two batters open.
    chasingStats->notOut = {0, 1};
}

void Inning::SetupBowling() {
    defendingStats = std::make_shared<BowlingStats>();
    for (int i = 0; i < TeamInfo::kPlayersInSide; ++i) {
        const auto& cricketer = teamBowling->cricketers.at(i);
        if (cricketer->id != teamBowling->keeperID) {
            defendingStats->bowlers.push_back(std::make_shared<Bowler>(teamBowling, cricketer));
        }
    }
    SortBowlers();
}

void Inning::SortBowlers() {
    // Best first by skill plus accuracy; bowlers with equal sums keep their team order.
    std::ranges::stable_sort(defendingStats->bowlers, std::greater{}, [](const auto& bowler) {
        return bowler->myCricketer->bowl_Skill + bowler->myCricketer->bowl_Accuracy;
    });
}

void Inning::AddBallData(BallData ball) {
    // The number is the count of legal balls before this one, so it is taken before the append.
    // After three legal balls a wide gets 3, and so does the ball that follows it.
    ball.ballNumber = GetBallsBowled();
    if (!ball.IsLegal()) ++extraBallsBowled;
    balls.push_back(std::make_shared<BallData>(std::move(ball)));
}

std::string Inning::PrintBallData() const {
    auto text = fmt::format("({}) ", GetBallsBowled());
    int overBegun = 0;
    for (const auto& ball : balls) {
        // A wide that opens an over shares its number with the next ball; remembering the number
        // keeps the divider from being printed twice.
        if (ball->ballNumber % kBallsPerOver == 0 && ball->ballNumber > overBegun) {
            text += " |  ";
            overBegun = ball->ballNumber;
        }
        text += ball->ToString() + " ";
    }
    return text;
}

void Inning::Validate() const {
    nrbf::Require(teamBatting && teamBowling, "An innings lacks a side");
    nrbf::Require(chasingStats && defendingStats, "An innings lacks a card");
    // Keeps the count of legal balls from going negative or above the number of balls.
    nrbf::Require(extraBallsBowled >= 0 && extraBallsBowled <= std::ssize(balls),
                  "An innings has more extra balls than balls");
}
