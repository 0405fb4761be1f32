#pragma once

#include <array>
#include <optional>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "match/field/ball/ball_status.h"

class MatchReferee;
class RunnerStandSide;
class SetPlayerStatsCard;
struct Cricketer;

/// The bowler: aims, runs in and lets go of the ball.
class Bowl : public engine::Component {
public:
    engine::Ref<engine::RigidBody> ball;
    engine::Ref<BallStatus> ballStatus;
    engine::Ref<MatchReferee> referee;
    /// The release points of the right hand and the left.
    std::array<engine::Ref<engine::Object>, 2> throwHands;
    /// Start and end of the run-up on the left of the wicket, then on the right.
    std::array<engine::Ref<engine::Object>, 4> bowlerPositions;
    /// Follows the hand's aim. Its first child, the timing circle, gives the line away.
    engine::Ref<engine::Object> indicator;
    /// The model, mirrored for a left-armer.
    engine::Ref<engine::Object> animator;
    engine::Ref<engine::AudioSource> runup;

    // Optional.
    engine::Ref<engine::ClipPlayer> animation;
    engine::Ref<SetPlayerStatsCard> bowlingDebug;
    engine::Ref<RunnerStandSide> runnerChangeSide;

    /// The user picks the spot by touching `ground`, where `shotPoint` then appears.
    bool userControlled = false;
    engine::Ref<engine::Collider> ground;
    engine::Ref<engine::Object> shotPoint;

    float runUpSpeed = 10;
    float maxPitchChange = 3;
    float theoreticalTopSpeed = 32;

    bool leftHanded = false;
    bool rightSideOfWicket = false;
    bool runningUp = false;

    void NextBall();
    void Reset(bool newOver);
    void StartBowling();

    // For scripted deliveries. A side or hand chosen this way holds for the rest of the scene.

    /// Fixes the next ball's line. `sideChange` is 0 for the right of the wicket, 1 for the left, -1 to stay.
    void AIAimThrow(float angle, int sideChange);
    void ChooseSide(bool rightSide);
    void SwitchSide() { ChooseSide(!rightSideOfWicket); }
    void SwitchHand();

    void OnCreate() override;
    void OnUpdate() override;

private:
    const Cricketer& CurrentBowler() const;
    engine::Object& Circle() const { return indicator->Child(0); }
    void Animate(std::string_view clip, float fadeSeconds = engine::ClipPlayer::kDefaultFadeSeconds);
    void FlipBowlerHand();
    void DrawSide();

    void AIAimThrow();
    void PressBowlButton();
    void BeginRunUp();
    void RunIn();
    void Throw();
    void AttachBallToHand();

    engine::Ref<engine::Object> throwPosition_;
    engine::Vec3 throwDir_{0};
    engine::Vec3 runupFromPosition_{0};
    engine::Vec3 runupToPosition_{0};
    float runupMultiplier_ = 1;
    bool handOverride_ = false;
    bool sideOverride_ = false;
    bool circleShown_ = false;
    bool justBowled_ = false;

    float baseSpeed_ = 0;
    float throwSpeed_ = 20;
    float spin_ = 0;
    /// Stays until a bowler who can swing the ball sets it again.
    float ballSwing_ = 0;
    std::optional<float> scriptedAngle_;

    engine::Vec3 aimPosition_{0};
    bool hasPressed_ = false;
    bool finishedPressingBowlingButton_ = false;
};
