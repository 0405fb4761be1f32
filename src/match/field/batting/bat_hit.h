#pragma once

#include <array>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/event.h"
#include "engine/physics/rigid_body.h"
#include "match/field/ball/ball_status.h"

class CameraCricket;
class MatchReferee;
class ShotGuides;
class TimeEvolutionManager;

/// The striker's bat. Holding aims the stroke and builds power, letting go swings, and a ball that enters the
/// trigger on this object during the swing is struck.
class BatHit : public engine::Component {
public:
    /// How close the ball must be, by `shot::Closeness`, for the computer to act.
    struct Thresholds {
        float toPlay, toHit, toFinish;
    };

    engine::Ref<BallStatus> ballStatus;
    engine::Ref<engine::Collider> ground;
    engine::Ref<CameraCricket> camera;
    engine::Ref<TimeEvolutionManager> timeManager;
    engine::Ref<ShotGuides> guides;
    /// The model, which is turned and moved into each stroke.
    engine::Ref<engine::Object> model;
    engine::Ref<engine::ClipPlayer> anims;
    engine::Ref<engine::Object> hitSpotParent;
    /// Where the trigger goes, and its scale, for a cover drive, a sweep, a straight drive and an on drive.
    std::array<engine::Ref<engine::Object>, 4> hitSpots;
    /// For a soft hit and a hard one.
    std::array<engine::Ref<engine::AudioSource>, 2> shotSounds;

    /// Raised on every frame that the tutorial holds the ball in front of the bat.
    engine::Event<> onTutorialSlowDown;

    bool userControlled = true;
    float powerSensitivity = 0.5f;
    float powerBarStartVal = 0.5f;
    float powerMax = 70;
    float batSwingLength = 0.35f;
    /// In the nets, seconds from a hit to the next ball.
    float timeToResetAfterShot = 5;
    /// By difficulty.
    std::array<Thresholds, 3> aiThresholds{{{5, 0.3f, 0.1f}, {15, 1, 0.25f}, {18, 0.1f, 0.25f}}};

    // The striker, as of the last reset.
    float batterConfidence = 0;
    float batterPower = 100;
    float batterAggro = 100;
    float batterTiming = 100;
    bool leftHanded = true;

    // This delivery.
    float batShotAngle = kUnaimed;
    bool currentlyTryingShot = false;
    bool swinging = false;
    bool triedShot = false;
    bool hasHitBall = false;
    bool isSlowingDownTime = false;

    void Reset(MatchReferee& referee);
    void SwitchBatterHand() { leftHanded = !leftHanded; }
    float CalculateShotTiming() const;
    float GetPower() const;
    void BatSwing(bool powerShot, float power);

    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;

private:
    /// Points behind the wicket, where no stroke is played.
    static constexpr float kUnaimed = -0.99f;

    float Closeness() const;
    void TakeGuard();
    void TakeStriker();

    void Control(float closeness);
    void AimShot();
    void PressShotButton();
    void AIPlayBall(float closeness);
    void HoldDown();
    void LetGo();
    void AidTiming(float closeness);
    void SetTimeScale(float scale) const;
    void CountDownToNextBall();

    void ShotAnimation(bool powerShot);
    void KeepSwinging();
    void StopSwinging();
    void HitBall(engine::RigidBody& ball);

    engine::Ref<MatchReferee> referee_;
    engine::Ref<engine::RigidBody> ball_;
    engine::Ref<engine::Collider> trigger_;
    engine::Vec3 home_{0};
    engine::Vec3 modelHome_{0};

    engine::Vec3 aimDir_{0};
    bool haveAimed_ = false;
    float shotButtonDownTime_ = 0;
    int framesSinceReset_ = 0;
    float previousCloseness_ = 0;

    bool currentPowerShot_ = false;
    float swingTime_ = 0;
    float shotHeight_ = 0;
    float shotPower_ = 1;
    /// The quality of the last contact, which shapes the height of the next stroke.
    float curShotError_ = 1;
    float secondsToNextBall_ = 0;
};
