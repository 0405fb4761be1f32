/*
 * Draws the feedback for a shot in progress and clears it away afterwards. Reset places the aim at
 * the batter, the Show calls then update aim, target, power and timing, and EndShot goes back to a
 * blank state. The displayed power is eased across calls and shared by ring, text and bar, so it
 * trails the real value.
 */
#include "match/field/batting/shot_guides.h"

#include <fmt/core.h>

#include "data/cricketer.h"
#include "frontend/widgets/set_player_stats_card.h"

using engine::Vec3;

namespace {

constexpr float kRingGrowth = 25;
constexpr float kPowerEasing = 0.09f;
constexpr float kMarkerHeight = 0.65f;
constexpr engine::Color kNoStroke{0.1f, 0.1f, 0.1f, 0.45f};

}  // namespace

void ShotGuides::OnCreate() {
    // ShowPower overwrites the ring's material and scale, so the originals are kept here to return
    // to.
    normalRing_ = powerIndicator->material;
    ringSize_ = powerIndicator->Self().LocalScale();
}

void ShotGuides::Reset(Vec3 batter, bool aidsTiming, CameraCricket::CameraAngle angle) {
    // Must come before EndShot, which collapses the line onto batAim's position.
    batAim->SetPosition(batter);
    EndShot();
    powerIndicator->Self().SetLocalScale(ringSize_);
    timingIndicator->Self().SetActive(aidsTiming);
    const auto& place = debugPositions.at(static_cast<size_t>(angle));
    if (battingDebug && place) battingDebug->Self().SetParent(*place);
}

void ShotGuides::ShowConfidence(const Cricketer& striker, float confidence) {
    showsConfidence_ = true;
    if (battingDebug) battingDebug->SetCardData(striker);
    ShowStatCard(true);
    if (!confidencePercentUI) return;
    const int percent = static_cast<int>(confidence);
    confidencePercentUI->text = fmt::format("{}%", percent);
    confidencePercentUI->color = Cricketer::GetStatColor(percent);
}

void ShotGuides::HideConfidence() {
    showsConfidence_ = false;
    ShowStatCard(false);
}

void ShotGuides::ShowAim(float angle, bool hasStroke) {
    arrow->material.color = hasStroke ? normalRing_.color : kNoStroke;
    lineRenderer->SetEnabled(hasStroke);
    batAim->SetActive(true);
    batAim->SetRotation(engine::AngleAxis(angle, engine::kUp));
    // Brings back the card that HideStatCard hid, if confidence is on; hiding it leaves that flag
    // alone.
    ShowStatCard(showsConfidence_);
}

void ShotGuides::ShowTarget(Vec3 point) {
    shotPoint->SetPosition(point + kMarkerHeight * engine::kUp);
    shotPoint->SetActive(true);
    lineRenderer->points[1] = shotPoint->Position();
}

void ShotGuides::ShowPower(float power) {
    engine::Object& ring = powerIndicator->Self();
    ring.SetLocalScale(ringSize_ + kRingGrowth * Vec3{shownPower_, 0, shownPower_});
    ring.SetActive(true);
    // Tests the real power, not the eased one, so full power shows at once while the bar is still
    // filling.
    powerIndicator->material = power >= 1 ? powerIndicatorFullPowerMat : normalRing_;

    // Each call closes 9% of the gap: at full power, 0 goes to 0.09, then to about 0.17.
    shownPower_ = engine::Lerp(shownPower_, power, kPowerEasing);
    powerBarObject->SetActive(true);
    shotPointPower->text = fmt::format("{:02.0f}%", shownPower_ * 100);
    shotProgressBar_UI->fillAmount = shownPower_;
    shotProgressBar_UI->color = powerIndicator->material.color.WithAlpha(1);
}

void ShotGuides::ShowTiming(Vec3 ball, float strength) {
    timingIndicator->material.color = {0, 1, 0, strength};
    timingIndicator->Self().SetPosition(ball);
}

void ShotGuides::EndShot() {
    HideRing();
    batAim->SetActive(false);
    shotPoint->SetActive(false);
    powerBarObject->SetActive(false);
    lineRenderer->points = {batAim->Position(), batAim->Position()};
    shownPower_ = 0;
}

void ShotGuides::ShowStatCard(bool shown) {
    if (battingDebug) battingDebug->Self().SetActive(shown);
}
