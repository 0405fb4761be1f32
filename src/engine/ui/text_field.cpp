/*
 * Gives one text field at a time the keyboard and edits its text at the end. The focus is one
 * shared reference, and asking for it drops it once the field stops running or being interactable.
 * TakeKeys belongs in every frame of the focus, as the backspace timer counts down inside it.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/scene/clock.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kRepeatDelaySeconds = 0.4f;
constexpr float kRepeatSeconds = 0.05f;
constexpr float kPlaceholderShade = 0.5f;

auto& focused = PerRun<Ref<TextField>>();

}  // namespace

TextField* TextField::Focused() {
    if (focused && !(focused->IsRunning() && focused->interactable)) DropFocus();
    return focused.Get();
}

void TextField::DropFocus() {
    focused = nullptr;
}

void TextField::Focus() {
    focused = this;
}

void TextField::TakeKeys() {
    const std::string before = text;
    text += Input::TypedText();
    // The bytes of UTF-8 characters beyond ASCII are 128 or more, so an unsigned comparison keeps
    // them and removes only control characters.
    std::erase_if(text, [](unsigned char byte) { return byte < ' '; });
    while (CountCharacters(text) > maxLength) DropLastCharacter(text);
    if (BackspaceStrikes()) DropLastCharacter(text);

    const bool submits = Input::Get(Key::Enter).down || Input::Get(Key::PadA).down;
    if (submits || Input::Get(Key::Escape).down || Input::Get(Key::PadB).down) DropFocus();
    for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
        // A claimed key is hidden from this field too, and backspace has to be seen to repeat.
        const auto key = static_cast<Key>(index);
        if (key != Key::Backspace && Input::Get(key).down) Input::Claim(key);
    }

    if (text != before) onChanged.Raise();
    // Raised after the focus is dropped, so a handler that focuses a field again keeps it.
    if (submits) onSubmit.Raise();
}

bool TextField::BackspaceStrikes() {
    const Press backspace = Input::Get(Key::Backspace);
    untilRepeatSeconds_ -= Time::RealDelta();
    if (!backspace.down && !(backspace.held && untilRepeatSeconds_ <= 0)) return false;
    // A held key strikes at once, again after 0.4 seconds, then about every 0.05.
    untilRepeatSeconds_ = backspace.down ? kRepeatDelaySeconds : kRepeatSeconds;
    return true;
}

void TextField::OnLateUpdate() {
    if (!display) return;
    const bool hints = text.empty() && Focused() != this;
    display->text = hints ? Colored(placeholder, display->color.Shaded(kPlaceholderShade)) : text;
}

}  // namespace engine
