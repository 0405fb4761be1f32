#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of typing. A tap gives it the keyboard until Enter, Escape or a press elsewhere.
class TextField : public Button {
public:
    Ref<Text> display;
    std::string text;
    /// Shown faintly while it is empty.
    std::string placeholder;
    int maxLength = 32;

    Event<> onChanged;
    /// Enter was pressed.
    Event<> onSubmit;

    static TextField* Focused();
    static void DropFocus();
    void Focus();
    /// Edits the text with this frame's keys and keeps them from everyone else.
    void TakeKeys();

    void OnLateUpdate() override;

private:
    bool BackspaceStrikes();

    float untilRepeatSeconds_ = 0;
};

}  // namespace engine
