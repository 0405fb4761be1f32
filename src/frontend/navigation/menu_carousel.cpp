/*
 * Colours the current page's button and eases the object towards that page's position.
 */
#include "frontend/navigation/menu_carousel.h"

#include "competitions/tournament_save_data.h"
#include "engine/scene/object.h"

void MenuCarousel::SlideCarousel(int newPos) {
    currentPosition = newPos;
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->color = buttonColors[i == newPos];
}

void MenuCarousel::OnEnable() {
    const auto& saved = TournamentData::saveData;
    if (saved && saved->tournament && saved->tournament->inKnockoutStages) currentPosition = finalsPosition;
    SlideCarousel(currentPosition);
}

void MenuCarousel::OnUpdate() {
    constexpr float kSharePerFrame = 0.02f;
    // At speed 10 each frame covers 10 * 0.02 = 0.2 of the way left, whatever the frame's length.
    Self().SetLocalPosition(
        engine::Lerp(Self().LocalPosition(), positions.at(currentPosition), speed * kSharePerFrame));
}
