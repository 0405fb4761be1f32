#pragma once

#include "engine/render/camera.h"
#include "engine/scene/object.h"

/// The match camera. It eases towards one object and always looks at another.
class CameraCricket : public engine::Component {
public:
    enum class CameraAngle { TVStyle, BehindBatter };

    struct View {
        engine::Ref<engine::Object> position, lookat;
    };

    engine::Ref<engine::Camera> cam;
    // The first three belong to the television angle; behind the batter one view does for them all.
    View beforeBowling, bowling, afterBowl, behindBatter, outWalk, celebrate;
    CameraAngle angle = CameraAngle::TVStyle;
    /// The share of the way to `posT` covered per second.
    float lookLerp = 2;
    /// How long a walk off or a celebration is followed.
    float lookAwayTime = 10;

    engine::Ref<engine::Object> lookT;
    engine::Ref<engine::Object> posT;

    void LoadCameraAngle();
    void SaveCameraAngle() const;
    void ChooseCameraAngle(int choice);
    void ToggleCameraAngle();

    void Reset();
    void SwitchToBeforeBowling();
    void SwitchToBowling();
    void SwitchToAfterBowl();
    void SwitchToOutWalk(engine::Object* lookAt);
    void SwitchToCelebrate();
    void NewLook(engine::Object& target) { lookT = target; }
    void NewPos(engine::Object& target) { posT = target; }

    void OnCreate() override { LoadCameraAngle(); }
    void OnUpdate() override;

private:
    void Show(const View& view, float fieldOfView, float seconds);
    void ShowPlay(const View& television, float fieldOfView, float seconds);

    /// Seconds until the bowling view returns, when positive.
    float lookAway_ = -1;
};
