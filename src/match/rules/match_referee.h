#pragma once

#include <memory>
#include <optional>

#include "data/team.h"
#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "match/field/ball/ball_status.h"
#include "match/rules/chase.h"
#include "match/rules/match_account.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class BatHit;
class BatterMove;
class BatterWalkOut;
class Bowl;
class CameraCricket;
class PickClosestFielder;
class Pitch;
class Puse;
class StumpCamSlowMo;
class StumpsParent;
class SummaryBar;
class TeamBatting;
class TeamBowling;
class WideSwapSides;

/// Runs the chase in `MatchData::match`: books what the field reports, sees each ball's aftermath through and
/// calls for the next, until the match is decided.
class MatchReferee : public engine::Component {
public:
    /// Values of `currentWait` that are no countdown.
    static constexpr float kOpen = -1;
    static constexpr float kClosing = -9000;

    engine::Ref<BatHit> batter;
    engine::Ref<BatterMove> batterMove;
    engine::Ref<CameraCricket> camera;
    engine::Ref<Bowl> bowler;
    engine::Ref<TeamBatting> teamScore;
    engine::Ref<TeamBowling> teamBowling;
    engine::Ref<BallStatus> ballStatus;
    engine::Ref<engine::Object> currentBall;
    engine::Ref<PickClosestFielder> fielderCaptain;
    engine::Ref<StumpCamSlowMo> slowMo;
    engine::Ref<Pitch> pitch;
    engine::Ref<SummaryBar> summaryBar;
    engine::Ref<Puse> pauseButton;
    engine::Ref<engine::AudioSource> crowdLoop, crowdNoise, dj;

    // Optional.
    engine::Ref<StumpsParent> stumps, stumps2;
    engine::Ref<engine::Object> scoreboard;
    engine::Ref<BatterWalkOut> batter_WalkOut, batter_Celebrate;
    engine::Ref<WideSwapSides> wideSwapSides;
    engine::Ref<SummaryBar> card_Wicket;
    /// Clicked after a wicket, once `pauseButton` has paused the game.
    engine::Ref<engine::Button> buttonToShowScorecard;

    /// Nobody is ever out and the match never ends.
    bool practiceMode = false;
    bool isTutorialMode = false;
    /// The unit of every wait between balls, in seconds.
    float waitBetweenBalls = 1;
    float waitForInningClose = 3;

    /// The sides are known and the first ball is on its way.
    engine::Event<> onStarted;
    /// Every later ball has been set up.
    engine::Event<> onNextBall;
    /// A ball has been booked on both cards.
    engine::Event<const BallData&> onResult;

    std::shared_ptr<Team> battingTeam, bowlingTeam;
    Match::DifficultyMode difficulty = Match::DifficultyMode::Amateur;
    /// Counts down after a result; at 0 the next thing that is due happens.
    float currentWait = kOpen;
    bool matchOver = false;
    bool batterCelebrate_Century = false;
    bool batterCelebrate_HalfCentury = false;

    /// Starts or resumes the match.
    void Trigger() override;
    bool HasStarted() const { return account_.has_value(); }
    const MatchAccount& Account() const { return account_.value(); }
    /// A delivery is on its way or in play, and has no result yet.
    bool TakesReports() const { return HasStarted() && currentWait < 0 && !isBallDecided_ && !matchOver; }
    /// The last ball has its result and the next is not yet set up.
    bool IsBetweenBalls() const { return HasStarted() && isBallDecided_ && !matchOver; }
    /// A banner is up that only the player's tap takes down.
    bool IsWaitingForPlayer() const { return currentWait == kOpen && isBallDecided_; }

    // Reports from the field. Only the first for a delivery counts.
    void RunsScored(int runs);
    void WicketFall(WicketType type, std::shared_ptr<Cricketer> secondaryWicketTaker);
    void BallFielded(float fieldingTime, float fielderSpeed);
    void WideBall();
    void WidesScored(int runs);

    void GoToNextBall();
    void CountdownNextBall(float waitPeriod);
    void PlayCrowdNoise();

    void Debug_TieMatch();
    void Debug_LoseMatch() { WicketFall(WicketType::Bowled, nullptr); }
    /// Changes how the bowling and batting play, not the match's record.
    void ToggleDifficulty(engine::Text& label);

    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Match& Played() const { return Account().Played(); }
    int LegalBalls() const { return Played().GetInning()->GetBallsBowled(); }

    void ChooseSides();
    void SetUpFirstBall();
    void SetUpDelivery();
    void SaveCurrentMatchProgress() const;
    void NextInning();

    void AddBallData(BallData::BallResult result, int runsScored);
    void EndOfBall(float waits);
    void CheckEndOfMatch();
    void CheckEndOfOver();

    void HandlePending();
    void EndBall(bool goNextBall);
    void ShowWicket();
    void ShowScorecard();
    void Celebrate(Milestone milestone);
    void ShowNewOver();
    void PlayDJ();

    std::optional<MatchAccount> account_;
    /// The match was made up for the nets or the tutorial, and belongs to no competition.
    bool ownsMatch_ = false;
    Verdict verdict_;
    bool hasClosed_ = false;
    int lastOverComplete_ = 0;

    bool isBallDecided_ = false;
    bool lastBallWide_ = false;
    bool endOverFlag_ = false;
    bool wicketFallFlag_ = false;
    bool wicketFallFlag_Scorecard_ = false;
    /// The last striker who scored or was out.
    std::shared_ptr<Batter> outBatter_;
};
