/*
 * Animates cards and buttons with tweens, setting the starting pose at once so that the object
 * doesn't appear in its final place first.
 */
#include "career/widgets/motion.h"

#include "engine/scene/tween.h"

namespace QN {

void FlipIn(engine::Object& card) {
    constexpr float kSeconds = 0.45f;
    card.SetLocalScale({0.05f, 1.12f, 1});
    engine::TweenLocalScale(card, engine::Vec3{1}, kSeconds, {.ease = engine::Ease::OutBack});
}

void SlideInLate(engine::Object& button, float delaySeconds) {
    constexpr float kDistance = 200;
    constexpr float kSeconds = 1;
    // `arrived` runs from 0 to 1. At 0.8 the button is 40 units off and still invisible; at 0.9 it
    // is 20 off and half opaque.
    const auto place = [&button](float arrived) {
        button.SetLocalPosition(engine::kRight * kDistance * (1 - arrived));
        // It only shows once it is inside the window.
        button.Require<engine::Widget>().opacity = engine::Clamp01(5 * arrived - 4);
    };
    // An earlier slide still running would go on writing the same position and opacity.
    engine::CancelTweens(button);
    place(0);
    engine::Tween(button, kSeconds, place, {.ease = engine::Ease::InOutCubic, .delay = delaySeconds});
}

}  // namespace QN
