/*
 * Moves the batting figures: the striker by the stick, the walking batter at a steady pace, the
 * non-striker to a marked side.
 */
#include "match/field/batting/batter_figures.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "match/field/shirt.h"
#include "match/rules/batter.h"

engine::Vec3 BatterMove::MoveAmount() const {
    return Self().Right() * moveSpeed * engine::Input::Axis("RightStickHorizontal") * engine::Time::Delta();
}

void BatterWalkOut::Trigger(const Batter& batter) {
    Self().SetPosition(walkingStartPosition->Position());
    LetterShirt(kitName, kitNumber, *batter.myCricketer);
}

void BatterWalkOut::OnUpdate() {
    Self().Translate(Self().Right() * (-speed * engine::Time::Delta()));
    // Counting from 10 down past 0 lets eleven updates go by; the twelfth hides the figure, and
    // loadKit_ keeps later walks visible.
    if (!kitName || loadKit_ || loadWait_-- >= 0) return;
    loadKit_ = true;
    Self().SetActive(false);
}

void RunnerStandSide::TriggerChangeSide(int side) {
    if (side == 0 || side == 1) Self().SetPosition(leftRightPositions[side]->Position());
}
