#pragma once

#include <memory>

#include "data/cricketer.h"
#include "engine/animation/animator.h"
#include "engine/render/text_3d.h"
#include "engine/scene/object.h"

class FielderStopBall;

/// Moves and animates one fielder.
class FielderRunTo : public engine::Component {
public:
    engine::Ref<FielderStopBall> stopBall;
    float runSpeed = 3;

    // Optional.
    engine::Ref<engine::ClipPlayer> anims;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Text3D> nameTag;
    engine::Ref<engine::Text3D> kitName;
    engine::Ref<engine::Text3D> kitNumber;

    std::shared_ptr<Cricketer> myCricketer;
    engine::Vec3 runToPosition{0};
    bool isRunning = false;

    /// Back to his place for the next ball. Without a cricketer he keeps his labels.
    void Reset(engine::Vec3 facePosition, std::shared_ptr<Cricketer> cricketer);
    /// Shows from the next `Reset`.
    void SetResetPosition(const engine::Object& marker) { resetPosition_ = marker.Position(); }
    void ResetRotationFaceBatter(engine::Vec3 facePosition);

    /// The first order of a ball is followed only after his reaction time.
    void StartRunningTo(engine::Vec3 position, bool gather);
    void StartRunningAtSpeed(engine::Vec3 velocity) { StartRunningTo(Self().Position() + velocity, false); }
    void StartGatherTo(engine::Vec3 position);
    /// Stops him for the rest of this ball, unless the side gathers.
    void Disable();

    void CatchBall(engine::Vec3 ballPosition);
    void DropCatch(engine::Vec3 ballPosition) { StopAt(ballPosition, "CatchDrop"); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Animate(std::string_view clip, float fadeSeconds = engine::ClipPlayer::kDefaultFadeSeconds);
    void Face(engine::Vec3 point);
    void StopAt(engine::Vec3 ballPosition, std::string_view clip);
    void AnimateArrival();

    engine::Vec3 resetPosition_{0};
    float reactionWaiting_ = 0.7f;
    bool reactionGiven_ = false;
    bool disabled_ = false;
    bool gather_ = false;
    bool hasSetTrigger_ = false;
};
