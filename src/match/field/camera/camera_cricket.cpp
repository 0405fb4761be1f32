/*
 * Glides the camera towards a view's position while keeping it turned on that view's target. The
 * Switch calls choose the view and OnUpdate does the moving; timed views count down there and give
 * way to the bowling view. In the behind-batter angle the play views share one position and one
 * wide field of view, while the walk-off and the celebration ignore the angle.
 */
#include "match/field/camera/camera_cricket.h"

#include "engine/scene/clock.h"
#include "match/field/camera/camera_motions.h"
#include "platform/preferences.h"

namespace {

constexpr char kAnglePreference[] = "cameraAngle";
constexpr float kTightView = 25;
constexpr float kMediumView = 35;
constexpr float kWideView = 70;
// Must not be positive, since OnUpdate counts down only times above 0.
constexpr float kUntilChanged = -1;

bool IsAngle(int value) {
    return value == 0 || value == 1;
}

}  // namespace

void CameraCricket::LoadCameraAngle() {
    const int stored = platform::Prefs().GetInt(kAnglePreference);
    // A stored value other than 0 or 1 leaves the current angle in place.
    if (IsAngle(stored)) angle = static_cast<CameraAngle>(stored);
}

void CameraCricket::SaveCameraAngle() const {
    platform::Prefs().SetInt(kAnglePreference, static_cast<int>(angle));
}

void CameraCricket::ChooseCameraAngle(int choice) {
    if (IsAngle(choice)) angle = static_cast<CameraAngle>(choice);
    SaveCameraAngle();
}

void CameraCricket::ToggleCameraAngle() {
    ChooseCameraAngle(angle == CameraAngle::TVStyle ? 1 : 0);
}

void CameraCricket::Reset() {
    auto* look = Self().Get<SmootherLookAt>();
    auto* orbit = Self().Get<RotateAroundSpaceship>();
    if (look && orbit) {
        look->SetEnabled(false);
        orbit->SetEnabled(false);
    }
    SwitchToBeforeBowling();
}

void CameraCricket::SwitchToBeforeBowling() {
    ShowPlay(beforeBowling, kMediumView, 1);
}

void CameraCricket::SwitchToBowling() {
    ShowPlay(bowling, kTightView, kUntilChanged);
}

void CameraCricket::SwitchToAfterBowl() {
    ShowPlay(afterBowl, kTightView, kUntilChanged);
}

void CameraCricket::SwitchToOutWalk(engine::Object* lookAt) {
    Show(outWalk, kMediumView, lookAwayTime);
    // Without a target given, the view's own one from Show stays.
    if (lookAt) lookT = lookAt;
}

void CameraCricket::SwitchToCelebrate() {
    Show(celebrate, kMediumView, lookAwayTime);
}

void CameraCricket::OnUpdate() {
    const float delta = engine::Time::Delta();
    // Covers a share of the remaining distance each frame, so it slows as it nears.
    if (posT) Self().SetPosition(engine::Lerp(Self().Position(), posT->Position(), lookLerp * delta));
    if (lookT) Self().LookAt(lookT->Position());
    // Fires once, because SwitchToBowling sets the time back to -1.
    if (lookAway_ > 0 && (lookAway_ -= delta) <= 0) SwitchToBowling();
}

void CameraCricket::Show(const View& view, float fieldOfView, float seconds) {
    posT = view.position;
    lookT = view.lookat;
    cam->fieldOfView = fieldOfView;
    lookAway_ = seconds;
}

void CameraCricket::ShowPlay(const View& television, float fieldOfView, float seconds) {
    if (angle == CameraAngle::TVStyle)
        Show(television, fieldOfView, seconds);
    else
        Show(behindBatter, kWideView, seconds);
}
