#pragma once

#include "art/ui/kit.h"

/// The buttons of the overs and difficulty pickers, a match's or a tournament's. A press steps to the next
/// value.
namespace scenes {

/// Greys the button and hangs a padlock on it once it cannot be pressed, leaving its setting readable.
void ShowWhenLocked(engine::Object& button);

template <class Picker>
art::Node<Picker> AddOversButton(engine::Object& parent) {
    auto picker = art::SecondaryButton(parent, "", "overs", art::icon::kClock).Width(230).With<Picker>();
    picker->textDisplay = picker.Part("label");
    ShowWhenLocked(picker);
    return picker.OnClick(*picker, &Picker::Toggle);
}

template <class Picker>
art::Node<Picker> AddDifficultyButton(engine::Object& parent) {
    auto picker = art::SecondaryButton(parent, "", "difficulty").Width(330).With<Picker>();
    picker->textDisplay = picker.Part("label");
    picker->starsDisplay = art::Stars(picker, 3, 3, 22).template All<engine::Image>();
    ShowWhenLocked(picker);
    return picker.OnClick(*picker, &Picker::Toggle);
}

}  // namespace scenes
