/*
 * Each frame it projects a spot, `distance` along the heading `aim` from the batter, through the
 * batter's camera and puts the marker there. The marker shows only while a stroke is still
 * possible and the chosen moment holds.
 */
#include "frontend/tutorial/touch_pointer.h"

#include "engine/ui/canvas.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/camera/camera_cricket.h"

void TouchPointer::OnLateUpdate() {
    const bool canSwing =
        batter->ballStatus->state == BallState::Bowled && !batter->swinging && !batter->triedShot;
    const Moment now = batter->isSlowingDownTime ? Moment::BallInReach : Moment::BallOnItsWay;
    const engine::Vec3 spot = engine::Flat(batter->Self().Position()) + engine::Heading(aim) * distance;
    const auto pixel = batter->camera->cam->WorldToScreen(spot);
    marker->SetActive(canSwing && now == moment && pixel);
    // Without a screen position the marker is hidden and stays where it was.
    if (pixel) marker->SetLocalPosition(engine::Canvas::PositionAt(*pixel));
}
