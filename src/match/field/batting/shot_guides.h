#pragma once

#include <array>

#include "engine/render/lines.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/field/camera/camera_cricket.h"

class SetPlayerStatsCard;
struct Cricketer;

/// Everything that shows the player the shot he is making: aim, power, timing and confidence.
class ShotGuides : public engine::Component {
public:
    /// At the batter's feet; it carries the arrow and the power ring.
    engine::Ref<engine::Object> batAim;
    engine::Ref<engine::MeshRenderer> arrow;
    /// The marker under the finger, and the line from the arrow to it.
    engine::Ref<engine::Object> shotPoint;
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// The ring that grows with the power.
    engine::Ref<engine::MeshRenderer> powerIndicator;
    engine::Material powerIndicatorFullPowerMat;
    engine::Ref<engine::Object> powerBarObject;
    engine::Ref<engine::Text> shotPointPower;
    engine::Ref<engine::Image> shotProgressBar_UI;
    /// The glow around the ball as it comes into range, on Amateur.
    engine::Ref<engine::MeshRenderer> timingIndicator;

    // Optional.
    engine::Ref<engine::Text> confidencePercentUI;
    engine::Ref<SetPlayerStatsCard> battingDebug;
    /// The stat card's parent for each camera angle.
    std::array<engine::Ref<engine::Object>, 2> debugPositions;

    void Reset(engine::Vec3 batter, bool aidsTiming, CameraCricket::CameraAngle angle);
    void ShowConfidence(const Cricketer& striker, float confidence);
    void HideConfidence();

    /// The arrow fades where the batter has no stroke to play.
    void ShowAim(float angle, bool hasStroke);
    void ShowTarget(engine::Vec3 point);
    void ShowPower(float power);
    /// `strength` runs from 0 to 1.
    void ShowTiming(engine::Vec3 ball, float strength);

    void HideStatCard() { ShowStatCard(false); }
    void HideRing() { powerIndicator->Self().SetActive(false); }
    void EndShot();

    void OnCreate() override;

private:
    void ShowStatCard(bool shown);

    engine::Material normalRing_;
    engine::Vec3 ringSize_{1};
    float shownPower_ = 0;
    bool showsConfidence_ = false;
};
