/*
 * Plays at random to shake the game: Monkey picks a move from a weighted table, runs it, lets some
 * frames pass and repeats until the time is up. The moves send their input through the driver or
 * straight to the input feed. Their choices come from the driver's own random source, so the same
 * seed draws the same sequence.
 */
#include "driver/driver.h"
#include "engine/input/input_feed.h"
#include "engine/ui/widget_queries.h"

namespace test {
namespace {

using engine::InputFeed;
using engine::Vec2;

Vec2 Anywhere(Driver& driver) {
    // Two separate draws in a fixed order, which keeps a run repeatable.
    const float x = driver.random.Value(), y = driver.random.Value();
    return Vec2{x, y} * Vec2(engine::Input::ScreenSize());
}

// Blind taps alone would rarely get past the first screens, so most go to a button, and many to the way
// forward.
void TapAButton(Driver& driver) {
    const auto buttons = engine::ReachableButtons();
    if (buttons.empty()) return;
    // The upper end of an integer range is exclusive, so the index stays inside the list.
    const auto* target = &buttons[driver.random.Range(0, static_cast<int>(buttons.size()))];
    const bool goesForward = driver.random.Value() < 0.35f;
    for (const auto& button : buttons) {
        if (goesForward && button.name == "continue") target = &button;
    }
    // Pausing at every chance, it would never finish a match.
    if (target->name == "pause" && driver.random.Value() < 0.95f) return;
    InputFeed::MovePointer(target->point);
    // Scrolling runs no frame itself; the one in Monkey after the move delivers it.
    target->scrollView ? InputFeed::TurnWheel(target->wheelNotches) : driver.Touch(target->point, 0);
}

void Drag(Driver& driver) {
    const Vec2 from = Anywhere(driver), to = Anywhere(driver);
    const int frames = driver.random.Range(1, 60);
    InputFeed::SetPointer(from, true);
    for (int frame = 1; frame <= frames; ++frame) {
        driver.RunFrame();
        // The last step has factor 1 and ends exactly at the target. The release below is seen in
        // the next frame.
        InputFeed::MovePointer(engine::Lerp(from, to, static_cast<float>(frame) / frames));
    }
    InputFeed::SetPointer(to, false);
}

void TapAnywhere(Driver& driver) {
    const Vec2 point = Anywhere(driver);
    driver.Touch(point, driver.random.Range(0.f, 0.8f));
}

void PressAKey(Driver& driver) {
    driver.PressKey(static_cast<engine::Key>(driver.random.Range(0, static_cast<int>(engine::Key::Count))));
}

void TypeNonsense(Driver& driver) {
    const char* texts[] = {"a", "RUN", "{}", "<color=", "../", "é€", " ", "'; --"};
    driver.Type(texts[driver.random.Range(0, static_cast<int>(std::size(texts)))]);
}

void LookAway(Driver& driver) {
    // Nine times in ten nothing happens. As one of twelve entries, this pauses the game about once
    // in 120 moves.
    if (driver.random.Value() > 0.1f) return;
    driver.SetFocus(false);
    driver.SetFocus(true);
}

// Repeats are the weights: 5 in 12 moves go to a button, 2 each to blind taps and drags.
constexpr void (*kMoves[])(Driver&) = {TapAButton, TapAButton,  TapAButton,   TapAButton,
                                       TapAButton, TapAnywhere, TapAnywhere,  Drag,
                                       Drag,       PressAKey,   TypeNonsense, LookAway};

}  // namespace

void Driver::Monkey(float seconds) {
    for (const double end = Seconds() + seconds; Seconds() < end;) {
        kMoves[random.Range(0, static_cast<int>(std::size(kMoves)))](*this);
        // Mostly hasty, to catch screens in the middle of their slides.
        const float haste = random.Value();
        // At least one frame per round, so the loop ends even if the moves run none. Squaring
        // favours short waits: 0.5 gives 0.15 s, or 9 frames.
        RunFrame();
        Wait(haste * haste * 0.6f);
    }
}

}  // namespace test
