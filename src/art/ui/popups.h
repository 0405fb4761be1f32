#pragma once

#include <functional>
#include <string>

#include "art/ui/buttons.h"

namespace art {

/// A titled panel over a scrim that keeps presses from the screen beneath.
struct Popup {
    static constexpr float kUsualWidth = 640;

    /// On a canvas of its own, hidden until `root` is activated; it then pops in.
    Popup(engine::Object& parent, std::string titleText, float width = kUsualWidth,
          int sortOrder = kPopupOrder);
    /// For a screen that shows and moves its children itself: they are the scrim and the panel.
    static Popup Within(engine::Object& screen, std::string titleText, float width = kUsualWidth);

    /// A cross named "back" beside the title, for the caller to wire, such as with `.Hides(popup.root)`.
    template <class T = engine::Button>
    Node<T> AddBack() const {
        return IconButton<T>(header, icon::kClose, "back");
    }

    Node<> root;
    Node<engine::Image> scrim;
    Node<engine::Image> panel;
    Node<> header;
    Node<engine::Text> title;
    /// A column. The panel is as high as its content; a list in it scrolls when the window is too low.
    Node<> body;
    /// A row for the buttons, gathered at the right.
    Node<> footer;

private:
    Popup() = default;
    void Build(std::string titleText, float width);
};

struct Question {
    std::string title;
    std::string message;
    std::string yes = "OK";
    /// Empty for a notice that can only be acknowledged.
    std::string no = "CANCEL";
    bool isDangerous = false;
};

/// Asks at once, over the current scene. Yes is named "continue" and no "back".
void Confirm(const Question& question, std::function<void()> onYes = {}, std::function<void()> onNo = {});

/// A line that shows for a few seconds above everything, across scene changes, and takes no presses.
void Toast(std::string text, std::string icon = icon::kInfo);

}  // namespace art
