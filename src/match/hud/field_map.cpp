/*
 * Redraws the map late in each frame by scaling the ground positions of the fielders, the ball and
 * the batter onto a flat panel. When the camera is behind the batter, both axes change sign, which
 * turns the map half round.
 */
#include "match/hud/field_map.h"

#include "match/field/batting/bat_hit.h"
#include "match/field/camera/camera_cricket.h"
#include "match/field/fielding/pick_closest_fielder.h"

void FieldMap::OnLateUpdate() {
    const bool isReversed = referee->camera->angle == CameraCricket::CameraAngle::BehindBatter;
    const auto place = [&](engine::Object& dot, const engine::Object& subject, bool shown) {
        // At a scale of 2, a subject at x 3, z 10 lands on (6, 20), or on (-6, -20) when reversed.
        const engine::Vec3 at = subject.Position() * (isReversed ? -scale : scale);
        dot.SetLocalPosition({at.x, at.z, 0});
        dot.SetActive(shown);
    };

    const auto& figures = referee->fielderCaptain->Self().Children();
    // Dots pair with the captain's children by index, so there must be no more dots than children.
    for (size_t i = 0; i < fielderDots.size(); ++i)
        place(*fielderDots[i], *figures.at(i), figures[i]->IsActive());
    place(*ballDot, *referee->currentBall, referee->ballStatus->IsInPlay());

    const BatHit& bat = *referee->batter;
    place(*aimLine, bat.Self(), bat.currentlyTryingShot);
    // The half turn must match the flipped positions: a shot angle of 30 gives -30, or 150 when
    // reversed.
    aimLine->SetLocalRotation(engine::AngleAxis((isReversed ? 180 : 0) - bat.batShotAngle, engine::kForward));
}
