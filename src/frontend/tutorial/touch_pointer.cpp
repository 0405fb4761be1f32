#include "frontend/tutorial/touch_pointer.h"

#include "engine/ui/canvas.h"
#include "match/field/batting/bat_hit.h"
#include "match/field/camera/camera_cricket.h"

void TouchPointer::OnLateUpdate() {
    const bool isWaiting = batter->isSlowingDownTime && !batter->swinging && !batter->triedShot;
    const engine::Vec3 spot = engine::Flat(batter->Self().Position()) + engine::Heading(aim) * distance;
    const auto pixel = batter->camera->cam->WorldToScreen(spot);
    marker->SetActive(isWaiting && pixel);
    if (pixel) marker->SetLocalPosition(engine::Canvas::PositionAt(*pixel));
}
