#pragma once

#include <string>
#include <vector>

#include "art/ui/node.h"

namespace art {

/// One of several options, each a child button named after its label in small letters.
class Choice : public engine::Component {
public:
    /// Optional: the page of the selected option is shown and the others are hidden.
    std::vector<engine::Ref<engine::Object>> pages;
    /// The user tapped an option.
    engine::Event<int> onChosen;

    int Selected() const { return selected_; }
    /// Shows the option as chosen, without `onChosen`; -1 for none.
    void Select(int index);
    /// What a tap does.
    void Choose(int index);
    engine::Button& Option(int index) const;
    void SetInteractable(bool interactable);

    void OnCreate() override { Select(selected_); }

    /// Gives an option its selected or its plain look.
    void (*dress)(engine::Object& option, bool selected) = nullptr;

private:
    int selected_ = 0;
};

/// For switching between the pages of a screen.
Node<Choice> Tabs(engine::Object& parent, const std::vector<std::string>& labels, int selected = 0);
/// For a setting with a few values.
Node<Choice> Segmented(engine::Object& parent, const std::vector<std::string>& labels, int selected = 0);

/// An on/off switch. A tap flips `isOn`; setting the field moves the knob without `onChanged`.
class Switch : public engine::Button {
public:
    bool isOn = false;
    engine::Event<bool> onChanged;
    engine::Ref<engine::Image> track;
    engine::Ref<engine::Image> knob;

    void Flip();

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Show();

    float travel_ = 0;
};

/// A list row with a label and a switch; the whole row takes the tap.
Node<Switch> Toggle(engine::Object& parent, std::string label, std::string name, bool isOn,
                    std::string icon = "");

}  // namespace art
