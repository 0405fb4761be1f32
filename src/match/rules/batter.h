#pragma once

#include <memory>
#include <string>

#include "match/rules/cricket_player.h"
#include "platform/nrbf/record.h"

enum class WicketType { Bowled, Caught, LBW, RunOut, Stumped };

class MatchAccount;

/// What a scoring shot gives the batter to celebrate.
enum class Milestone { None, HalfCentury, Century };

/// One batter's innings. There is no "out" flag: he is in while the card's `notOut` pair names him.
struct Batter : CricketPlayer {
    /// Stands in front of the digits in `scoreVal`. Any 16 characters will do when reading.
    static constexpr char keys22[] = "r4n8c1h5a9s2e6x3";

    /// The runs of a record from before `scoreVal`; use `GetScore`.
    int score = 0;
    int ballsFaced = 0;
    WicketType howOut = WicketType::Bowled;
    std::shared_ptr<Cricketer> wicketTaker;
    /// The catcher.
    std::shared_ptr<Cricketer> secondaryWicketTaker;
    /// 0 to 100.
    float confidence = 0;
    int fours = 0;
    int sixes = 0;
    int boundaryStreak = 0;
    bool hasFacedBall = false;
    mutable std::string scoreVal;
    std::string keys = keys22;
    /// Whether `score` has been carried over into `scoreVal`.
    mutable bool overridestring = false;

    Batter() = default;
    Batter(std::shared_ptr<TeamInfo> team, std::shared_ptr<Cricketer> cricketer);

    void SetScore(int value);
    int GetScore() const;

    /// "54 (38)".
    std::string PrintStats() const;
    std::string ToString() const;

    // His innings, ball by ball. Runs and dismissals also go into the player's records.
    Milestone ScoreRuns(int runs, const MatchAccount& account);
    void ChangeConfidence(int runs);
    void BallMissed();
    void EndBall(bool lastBallWide);
    void Out(WicketType how, std::shared_ptr<Cricketer> who, std::shared_ptr<Cricketer> whoElse,
             const MatchAccount& account);

    void Validate() const;
    SAVED_FIELDS(score, ballsFaced, howOut, wicketTaker, secondaryWicketTaker, confidence, fours, sixes,
                 boundaryStreak, hasFacedBall, scoreVal, keys, overridestring, teamIndex, myTeam,
                 myCricketer);
};
