/*
 * Lets the user pick one of several options or flip a switch. A tap on an option runs `Choose`,
 * which has `Select` restyle the options and swap the pages before listeners hear of it. Tabs and
 * segments share this logic and differ in their `dress` function, which their builders set before
 * the first `Select` they make. A switch keeps its state in `isOn`, and `travel_` follows it frame
 * by frame to move the knob.
 */
#include "art/ui/choices.h"

#include "art/ui/basics.h"
#include "art/ui/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/clock.h"

namespace art {
namespace {

using engine::Object;

constexpr float kKnobSize = 28;
// The distance between the two resting places, 15 to either side of the middle. `Toggle` adds 10
// to the track, which leaves 5 around the knob at each end.
constexpr float kKnobTravel = 30;
constexpr float kKnobSeconds = 0.12f;

// Child 0 is the accent bar that `Tabs` puts into each tab, so the bar has to stay the first
// child.
void DressTab(Object& option, bool selected) {
    Node(option.Require<engine::Text>()).Tint(selected ? kPaper : kPanel).Ink(selected ? kNight : kMuted);
    option.Child(0).SetActive(selected);
}

void DressSegment(Object& option, bool selected) {
    Node(option.Require<engine::Text>()).Ink(selected ? kNight : kMuted);
    option.Require<engine::Image>().color = selected ? kPaper : kRaised;
}

// The index is the number of children before this one is added, so the first option gets 0. It
// must match the child's position, because `Select` and `Option` look options up that way.
Node<engine::Text> AddOption(Node<Choice> choice, const std::string& label) {
    const int index = choice.Self().ChildCount();
    auto option = Heading(choice, label, 28).Named(engine::ToLower(label)).Centered();
    return option.Height(kTargetSize)
        .Pad({24, 0})
        .Round(6)
        .Slant(kSlant)
        .OnClick([target = engine::Ref(*choice), index] { target->Choose(index); });
}

}  // namespace

// An index that fits no child, such as -1, gives every option its plain look and hides all pages.
// Children that are not buttons are skipped but still use up an index. Without `dress` only the
// pages change.
void Choice::Select(int index) {
    selected_ = index;
    for (int i = 0; dress && i < Self().ChildCount(); ++i) {
        if (Self().Child(i).Get<engine::Button>()) dress(Self().Child(i), i == index);
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == index);
    }
}

// Selects first, so a listener that asks `Selected` gets the new index. Tapping the option already
// chosen raises the event again.
void Choice::Choose(int index) {
    Select(index);
    onChosen.Raise(index);
}

engine::Button& Choice::Option(int index) const {
    return Self().Child(index).Require<engine::Button>();
}

void Choice::SetInteractable(bool interactable) {
    for (engine::Button* option : Self().GetAllInChildren<engine::Button>())
        option->interactable = interactable;
}

Node<Choice> Tabs(Object& parent, const std::vector<std::string>& labels, int selected) {
    auto tabs = Row(parent, 6).Named("tabs").Pad({6, 0}).With<Choice>();
    for (const std::string& label : labels) {
        auto tab = AddOption(tabs, label).MinSize(150, 0).Outline(kLine, 1);
        Shape(tab, kAccent)
            .Floating(engine::kBottom)
            .Size(engine::kFill, 6)
            .Margin({-6, 0, 6, 0})
            .Slant(kSlant)
            .Round(2);
    }
    tabs->dress = DressTab;
    tabs->Select(selected);
    return tabs;
}

Node<Choice> Segmented(Object& parent, const std::vector<std::string>& labels, int selected) {
    // A grid, so that every segment is as wide as the widest.
    auto segments = Grid(parent, static_cast<int>(labels.size()), 4)
                        .Named("segments")
                        .Pad({6, 0})
                        .Height(kTargetSize)
                        .With<Choice>();
    for (const std::string& label : labels) AddOption(segments, label).Tint(kRaised);
    segments->dress = DressSegment;
    segments->Select(selected);
    return segments;
}

void Switch::Flip() {
    isOn = !isOn;
    onChanged.Raise(isOn);
}

// Jumps straight to the end position, so a switch that has just been shown does not slide.
void Switch::OnEnable() {
    travel_ = isOn;
    Show();
}

void Switch::OnLateUpdate() {
    // A full slide takes 0.12 seconds: a frame of 0.03 seconds moves `travel_` by 0.25. A flip
    // halfway turns the knob back from where it is.
    travel_ = engine::Clamp01(travel_ + (isOn ? 1 : -1) * engine::Time::RealDelta() / kKnobSeconds);
    Show();
}

void Switch::Show() {
    track->color = engine::Mix(kNight, kAccent, travel_);
    knob->color = engine::Mix(kMuted, kNight, travel_);
    knob->Self().SetLocalPosition({(travel_ - 0.5f) * kKnobTravel, 0, 0});
}

Node<Switch> Toggle(Object& parent, std::string label, std::string name, bool isOn, std::string icon) {
    auto row = ListButton<Switch>(parent, std::move(name));
    if (!icon.empty()) Icon(row, std::move(icon), 26, kMuted);
    Label(row, std::move(label)).Named("label").Fill();
    auto track = Shape(row, kNight).Size(kKnobSize + kKnobTravel + 10, kKnobSize + 10).Round(kKnobSize);
    // Set directly and not through `Flip`, so building the row does not raise `onChanged`.
    row->isOn = isOn;
    row->track = track;
    row->knob = Shape(track, kMuted).Size(kKnobSize, kKnobSize).Round(kKnobSize);
    return row.OnClick(*row, &Switch::Flip);
}

}  // namespace art
