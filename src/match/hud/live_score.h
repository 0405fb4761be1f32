#pragma once

#include <span>
#include <vector>

#include "engine/ui/text.h"
#include "match/rules/match_referee.h"

/// Brings the score strip up to date the moment a ball is booked, and keeps the figures on it that the two
/// sides do not write.
class LiveScore : public engine::Component {
public:
    engine::Ref<MatchReferee> referee;
    /// Optional.
    engine::Ref<engine::Text> runsToWin, ballsLeft;
    /// Given the deliveries of the over, oldest first.
    engine::Event<std::span<const std::shared_ptr<BallData>>> onOverChanged;

    /// The deliveries of the over that legal ball `ballNumber` belongs to, wides included.
    static std::span<const std::shared_ptr<BallData>> OverOf(const Inning& inning, int ballNumber);

    void OnCreate() override;

private:
    void ShowResult(const BallData& ball);
    void ShowNextBall();
    void Show(int ballNumber);
};
