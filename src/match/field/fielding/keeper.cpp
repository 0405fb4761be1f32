/*
 * Slides the keeper sideways, at no more than `speed`, towards the x of an unstruck ball in play
 * that is 0 to 14 units before him along z.
 */
#include "match/field/fielding/keeper.h"

#include "engine/scene/clock.h"

void KeeperFootwork::OnUpdate() {
    constexpr float kReadsLineFrom = 14;
    if (!ballStatus->IsInPlay() || ballStatus->IsStruck()) return;
    const engine::Vec3 stance = Self().Position();
    const float ahead = stance.z - ball->Position().z;
    if (ahead < 0 || ahead > kReadsLineFrom) return;
    const engine::Vec3 inLine{ball->Position().x, stance.y, stance.z};
    Self().SetPosition(engine::MoveTowards(stance, inLine, speed * engine::Time::Delta()));
}
